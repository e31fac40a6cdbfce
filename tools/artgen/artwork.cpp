#include "artwork.h"

#include "background.h"
#include "buttons.h"
#include "colours.h"
#include "figures.h"
#include "core/geometry.h"
#include "keycaps/keyboard_painter.h"
#include "paint.h"
#include "cursor_icon.h"
#include "quantise.h"
#include "title.h"

namespace artgen {
using namespace kelvoro;
namespace {

QImage shiftPicture(int scale)
{
    QImage image = canvas(shiftSize, scale, QColor(slab));
    QPainter p(&image);
    prepare(p);
    drawShiftKey(p, QRect(QPoint(0, 0), shiftSize), true);
    return image;
}

// The block of a picture drawn at the scale that shows the given place of the game screen.
QImage cut(const QImage &picture, const QRect &place, int scale)
{
    return picture.copy(QRect(place.topLeft() * scale, place.size() * scale));
}

QImage monoMask(const QImage &indexedMask)
{
    QImage mono(indexedMask.size(), QImage::Format_Mono);
    mono.setColorTable(indexedMask.colorTable());
    mono.setDevicePixelRatio(indexedMask.devicePixelRatio());
    for (int y = 0; y < mono.height(); ++y)
        for (int x = 0; x < mono.width(); ++x)
            mono.setPixel(x, y, indexedMask.pixelIndex(x, y));
    return mono;
}

}  // namespace

QList<Picture> makeArtwork(int scale)
{
    const QImage target = targetFigure(scale), right = rightFigure(scale), wrong = wrongFigure(scale);

    // The game cuts its live target and right sprites out of the background, so the
    // sprites are made from the background's own pixels.
    const BackgroundParts parts{spriteOf(target), spriteOf(right), false};
    BackgroundParts drooping = parts;
    drooping.earsDown = true;
    const QImage back = renderBackground(parts, scale);
    // The colour table holds the colours of the English words, so that the game's captions and
    // buttons, each pixel made the table's nearest colour, come out as the art drew them.
    const QImage worded = renderBackground(parts, scale, Words::English);
    const QImage earDown = cut(renderBackground(drooping, scale), earArea, scale);
    const QImage shift = shiftPicture(scale), wrongSprite = spriteOf(wrong);
    const QImage goDown = buttonPicture(ControlButton::Go, true, scale),
                 abortDown = buttonPicture(ControlButton::Abort, true, scale),
                 pauseDown = buttonPicture(ControlButton::Pause, true, scale);

    // One colour table for everything drawn on the game screen, so that pictures laid
    // over the background meet it without a seam.
    const QList<QRgb> gamePalette =
        buildPalette({worded, earDown, shift, wrongSprite, goDown, abortDown, pauseDown}, exactColours());
    const auto game = [&gamePalette](const QImage &image) { return toIndexed(image, gamePalette); };

    const QImage backIndexed = game(back);
    const QImage title = renderTitle(scale);
    const QImage wrongMask = maskOf(wrong);

    QList<Picture> pictures{
        {QString::fromLatin1(kelvoro::keyboardLayout(kelvoro::defaultLayout).background), backIndexed},
        {"title", toIndexed(title, buildPalette({title}, exactColours()))},
        {"target", cut(backIndexed, QRect(targetSource, keySpriteSize), scale)},
        {"target_mk", maskOf(target)},
        {"key_right", cut(backIndexed, QRect(rightSource, keySpriteSize), scale)},
        {"key_right_mk", maskOf(right)},
        {"key_wrong", game(wrongSprite)},
        {"key_wrong_mk", monoMask(wrongMask)},
        {"shift", game(shift)},
        {"ear_down", game(earDown)},
        {"testcur_left", renderCursor(scale)},
        {"testicon", renderIcon(64 * scale)},
    };
    // The other layouts differ only in their legends; the default's colour table serves them,
    // so that everything around the keys stays the same pixels.
    for (const kelvoro::KeyboardLayout &layout : kelvoro::keyboardLayouts) {
        if (layout.id == kelvoro::defaultLayout)
            continue;
        BackgroundParts withLegends = parts;
        withLegends.layout = layout.id;
        pictures.append({QString::fromLatin1(layout.background), game(renderBackground(withLegends, scale))});
    }
    return pictures;
}

}  // namespace artgen
