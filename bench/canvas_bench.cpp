// The drawing steps every target tick and keystroke repeats: a masked sprite and a full-screen copy.
#include "platform/canvas.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

using kelvoro::BlockMode;
using kelvoro::Canvas;

// The index must be 0 (black), 1 (white) or 2 (red), the entries of the colour table.
QImage indexed(int w, int h, uint index)
{
    QImage image(w, h, QImage::Format_Indexed8);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(200, 40, 40)});
    image.fill(index);
    return image;
}

void MaskedSprite(benchmark::State& state)
{
    QImage screen(640, 450, QImage::Format_RGB32);
    screen.fill(Qt::darkBlue);
    // A separate copy, so each pass starts from plain blue although the screen already holds the
    // sprite.
    const QImage background = screen.copy();
    const QImage mask = indexed(40, 50, 1).convertToFormat(QImage::Format_RGB32);
    const QImage sprite = indexed(40, 50, 2).convertToFormat(QImage::Format_RGB32);
    QImage scratch(80, 80, QImage::Format_RGB32);
    for (auto _ : state) {
        // Composing in the scratch image means the screen is written once per pass, with the
        // finished block.
        Canvas work(scratch);
        work.copyBlock(0, 0, 40, 50, background, 235, 286);
        // The white mask has all colour bits set, so the And keeps the background and the Or adds
        // the sprite's bits: dark blue (0, 0, 128) with (200, 40, 40) gives (200, 40, 168).
        work.copyBlock(0, 0, 40, 50, mask, 0, 0, BlockMode::And);
        work.copyBlock(0, 0, 40, 50, sprite, 0, 0, BlockMode::Or);
        Canvas(screen).copyBlock(235, 286, 40, 50, scratch, 0, 0);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(MaskedSprite);

void FullScreenCopy(benchmark::State& state)
{
    QImage screen(640, 450, QImage::Format_RGB32);
    QImage background(640, 450, QImage::Format_RGB32);
    background.fill(Qt::darkGreen);
    for (auto _ : state) {
        Canvas(screen).drawPicture(0, 0, background);
        // Keeps the compiler from dropping the drawing as unused; constBits reads the pixels
        // without detaching the image.
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(FullScreenCopy);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QGuiApplication, which loads its platform plugin on construction;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
