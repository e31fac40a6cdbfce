#include "screens/screen_blocks.h"

#include "keycaps/key_colours.h"
#include "keycaps/keyboard_painter.h"
#include "platform/canvas.h"
#include "platform/pictures.h"
#include "screens/screen_art.h"

#include <QPainter>

namespace kelvoro {

void restoreBlock(const ScreenArt& art, Canvas& dc, QPoint at, QSize size)
{
    dc.copyBlock(at.x(), at.y(), size.width(), size.height(), *art.background, at.x(), at.y());
}

void drawMaskedSprite(const ScreenArt& art, Canvas& dc, QPoint at, QSize size, const QImage& mask, const QImage& sprite)
{
    const int width = size.width(), height = size.height();
    QImage& scratch = *art.scratch;
    Canvas work(scratch);
    work.copyBlock(0, 0, width, height, *art.background, at.x(), at.y());
    work.copyBlock(0, 0, width, height, mask, 0, 0, BlockMode::And);
    work.copyBlock(0, 0, width, height, sprite, 0, 0, BlockMode::Or);
    dc.copyBlock(at.x(), at.y(), width, height, scratch, 0, 0);
}

void showPreview(const ScreenArt& art, Canvas& dc, char32_t character, QColor colour, QColor wellColour)
{
    if (character == U' ')
        dc.box(previewWell.x(), previewWell.y(), previewWell.x() + previewWell.width(),
               previewWell.y() + previewWell.height(), wellColour);
    else
        dc.text(previewGlyph.x(), previewGlyph.y(), characterText(character), *art.headlineFont, colour,
                Align::Centre);
}

void showTargetSprite(const ScreenArt& art, Canvas& dc, QPoint corner, char32_t character, QColor colour)
{
    drawMaskedSprite(art, dc, corner, keySpriteSize, *art.targetMask, *art.target);
    dc.text(corner.x() + spriteGlyph.x(), corner.y() + spriteGlyph.y(), characterText(character),
            *art.keyFont, colour, Align::Centre);
}

void showShiftKeys(const ScreenArt& art, Canvas& dc, bool lit, KeyboardShape shape)
{
    for (const QPoint shift : shapeGeometry(shape).shiftPlaces)
        if (lit)
            dc.drawPicture(shift.x(), shift.y(), *art.shiftSprite);
        else
            restoreBlock(art, dc, shift, shiftSize);
}

void showAltGrKey(const ScreenArt& art, Canvas& dc, std::optional<bool> lit)
{
    if (!lit)
        return;
    if (*lit)
        dc.drawPicture(altGrPlace.x(), altGrPlace.y(), *art.altGrSprite);
    else
        restoreBlock(art, dc, altGrPlace.topLeft(), altGrPlace.size());
}

QImage litAltGrKey(const QImage& background)
{
    const qreal ratio = background.devicePixelRatio();
    QImage key = background.copy(QRect((QPointF(altGrPlace.topLeft()) * ratio).toPoint(), (QSizeF(altGrPlace.size()) * ratio).toSize()))
                     .convertToFormat(QImage::Format_RGB32);
    key.setDevicePixelRatio(ratio);
    QPainter p(&key);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.translate(-altGrPlace.topLeft());
    drawLitAltGrKey(p, altGrPlace);
    return key;
}

void drawControlPanel(const ScreenArt& art, Canvas& dc, bool running, bool paused)
{
    dc.drawPicture(goPlace.x(), goPlace.y(), *art.go[running ? 1 : 0]);
    dc.drawPicture(pausePlace.x(), pausePlace.y(), *art.pause[paused ? 1 : 0]);
}

namespace {
// The keys of a keyboard that has no stored picture, drawn on the keyboard's body at the
// background's ratio. An 8-bit background's colour table is kept, so that the block copies leave
// it 8-bit: the table holds every colour of the keys' faces, edges and legends.
QImage drawnKeyboard(const LayoutInForce& layout, const QImage& background)
{
    QImage keys(background.size(), QImage::Format_ARGB32_Premultiplied);
    keys.setDevicePixelRatio(background.devicePixelRatio());
    keys.fill(QColor(slab));
    QPainter p(&keys);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    drawKeyboard(p, *layout.characters, layout.shape);
    p.end();
    QImage converted = background.format() == QImage::Format_Indexed8
                           ? keys.convertToFormat(QImage::Format_Indexed8, background.colorTable())
                           : keys.convertToFormat(background.format());
    converted.setDevicePixelRatio(background.devicePixelRatio());
    return converted;
}
} // namespace

// The keyboards' pictures differ only on the keys that a layout or a shape changes, so only those
// are copied into the live background: the rest keeps what the first paint made of it.
void showLayoutOnKeys(const ScreenArt& art, const LayoutInForce& layout)
{
    // A layout chosen before the start has loaded the pictures: they load with it in force.
    if (!art.background)
        return;
    const qreal ratio = art.background->devicePixelRatio();
    const std::optional<std::string_view> stored = storedKeyboardPicture(layout);
    const QImage keys = stored ? *loadCompactPicture(QString::fromLatin1(*stored), ratio)
                               : drawnKeyboard(layout, *art.background);
    Canvas background(*art.background);
    for (const QRect& area : layoutDependentAreas())
        background.copyBlock(area.x(), area.y(), area.width(), area.height(), keys, area.x(), area.y());
}

} // namespace kelvoro
