#include "artwork.h"

#include "background.h"
#include "buttons.h"
#include "colours.h"
#include "figures.h"
#include "keyboard.h"
#include "core/geometry.h"
#include "paint.h"
#include "cursor_icon.h"
#include "quantise.h"
#include "title.h"

namespace artgen {
using namespace kelvoro;
namespace {

QImage shiftPicture()
{
    QImage image = canvas(shiftSize, QColor(slab));
    QPainter p(&image);
    prepare(p);
    drawShiftKey(p, image.rect(), true);
    return image;
}

QImage monoMask(const QImage &indexedMask)
{
    QImage mono(indexedMask.size(), QImage::Format_Mono);
    mono.setColorTable(indexedMask.colorTable());
    for (int y = 0; y < mono.height(); ++y)
        for (int x = 0; x < mono.width(); ++x)
            mono.setPixel(x, y, indexedMask.pixelIndex(x, y));
    return mono;
}

}  // namespace

QList<Picture> makeArtwork()
{
    const QImage target = targetFigure(), right = rightFigure(), wrong = wrongFigure();

    // The game cuts its live target and right sprites out of the background, so the
    // sprites are made from the background's own pixels.
    const BackgroundParts parts{spriteOf(target), spriteOf(right), false};
    BackgroundParts drooping = parts;
    drooping.earsDown = true;
    const QImage back = renderBackground(parts);
    const QImage earDown = renderBackground(drooping).copy(earArea);
    const QImage shift = shiftPicture(), wrongSprite = spriteOf(wrong);
    const QImage goDown = buttonPicture(Button::Go, true), abortDown = buttonPicture(Button::Abort, true),
                 pauseDown = buttonPicture(Button::Pause, true);

    // One colour table for everything drawn on the game screen, so that pictures laid
    // over the background meet it without a seam.
    const QList<QRgb> gamePalette =
        buildPalette({back, earDown, shift, wrongSprite, goDown, abortDown, pauseDown}, exactColours());
    const auto game = [&gamePalette](const QImage &image) { return toIndexed(image, gamePalette); };

    const QImage backIndexed = game(back);
    const QImage title = renderTitle();
    const QImage wrongMask = maskOf(wrong);

    QList<Picture> pictures{
        {QString::fromLatin1(kelvoro::keyboardLayout(kelvoro::default_layout).background), backIndexed},
        {"title", toIndexed(title, buildPalette({title}, exactColours()))},
        {"target", backIndexed.copy(QRect(targetSource, keySpriteSize))},
        {"target_mk", maskOf(target)},
        {"key_right", backIndexed.copy(QRect(rightSource, keySpriteSize))},
        {"key_right_mk", maskOf(right)},
        {"key_wrong", game(wrongSprite)},
        {"key_wrong_mk", monoMask(wrongMask)},
        {"shift", game(shift)},
        {"go", backIndexed.copy(QRect(goPlace, buttonSize))},
        {"go_down", game(goDown)},
        {"abort", backIndexed.copy(QRect(abortPlace, buttonSize))},
        {"abort_down", game(abortDown)},
        {"pause", backIndexed.copy(QRect(pausePlace, buttonSize))},
        {"pause_down", game(pauseDown)},
        {"ear_down", game(earDown)},
        {"testcur_left", renderCursor()},
        {"testicon", renderIcon(64)},
    };
    // The other layouts differ only in their legends; the default's colour table serves them,
    // so that everything around the keys stays the same pixels.
    for (const kelvoro::KeyboardLayout &layout : kelvoro::keyboard_layouts) {
        if (layout.id == kelvoro::default_layout)
            continue;
        BackgroundParts withLegends = parts;
        withLegends.layout = layout.id;
        pictures.append({QString::fromLatin1(layout.background), game(renderBackground(withLegends))});
    }
    return pictures;
}

}  // namespace artgen
