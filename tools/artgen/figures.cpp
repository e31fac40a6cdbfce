/*
 * Draws three figures on transparent canvases and turns a figure into a sprite and a mask. Both
 * conversions put the same question, covered(), to the same figure pixels, so the mask is black
 * exactly where the sprite shows the figure. A new threshold therefore belongs in covered(), not
 * in one of the conversions. Both need the figure itself: a finished sprite is opaque, and its
 * mask would be black all over.
 */
#include "figures.h"

#include "colours.h"
#include "core/geometry.h"
#include "paint.h"

#include <QPainterPath>

namespace artgen {
using namespace kelvoro;
namespace {

// Half coverage decides: a pixel belongs to the figure or to the background, never to both.
bool covered(QRgb pixel) { return qAlpha(pixel) >= 128; }

// The outline of a cap, a little larger than the cap so that a sprite hides it whole.
const QRectF spriteCap(0.5, 3.5, 39, 46);

}  // namespace

QImage targetFigure(int scale)
{
    QImage image = canvas(keySpriteSize, scale);
    QPainter p(&image);
    prepare(p);

    // Flat layers: a gradient would break into rings in 256 colours.
    const QRectF cap = spriteCap.adjusted(1, 1, -1, -1);
    // The pen reaches 1.25 beyond the inset outline, so the rim spans 0.25 to 39.75 across the
    // 40-unit width and is not clipped.
    p.setPen(QPen(QColor(0xffff7a1a), 2.5));
    p.setBrush(QColor(0xff1a1d5e));
    p.drawRoundedRect(cap, 6, 6);
    p.setPen(QPen(QColor(0xff3d43a8), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(cap.adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);

    // A pointer at the top of the cap; the character itself is written below it.
    QPainterPath pointer;
    pointer.moveTo(12, 9);
    pointer.lineTo(28, 9);
    pointer.lineTo(20, 18);
    pointer.closeSubpath();
    p.setPen(QPen(QColor(0xffff7a1a), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xffffd040));
    p.drawPath(pointer);
    return image;
}

QImage rightFigure(int scale)
{
    QImage image = canvas(keySpriteSize, scale);
    QPainter p(&image);
    prepare(p);

    const QRectF cap = spriteCap.adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(0xff1e7a35), 2));
    p.setBrush(verticalGradient(cap, QColor(0xff9ef07f), QColor(0xff2fb552)));
    p.drawRoundedRect(cap, 6, 6);

    QPainterPath tick;
    tick.moveTo(10, 27);
    tick.lineTo(17, 35);
    tick.lineTo(30, 16);
    // The tick is an open path, and drawPath would fill it with the gradient brush still set.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xff1e7a35), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The wide dark stroke, moved down by 1, stays visible around the white one as a rim: 0.25
    // above a level stretch and 2.25 below it.
    p.drawPath(tick.translated(0, 1));
    p.setPen(QPen(QColor(white), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return image;
}

QImage wrongFigure(int scale)
{
    QImage image = canvas({40, 40}, scale);
    QPainter p(&image);
    prepare(p);

    const QRectF badge(3, 3, 34, 34);
    p.setPen(QPen(QColor(0xff8e1620), 2));
    // The bright centre sits up and to the left of the middle, at (15, 14) instead of (20, 20), so
    // the badge looks lit from there.
    QRadialGradient red(badge.center() - QPointF(5, 6), 24);
    red.setColorAt(0, QColor(0xffff7a6e));
    red.setColorAt(1, QColor(0xffd9262f));
    p.setBrush(red);
    p.drawEllipse(badge);

    p.setPen(QPen(QColor(white), 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13.5, 13.5), QPointF(26.5, 26.5));
    p.drawLine(QPointF(26.5, 13.5), QPointF(13.5, 26.5));
    return image;
}

QImage spriteOf(const QImage &figure)
{
    const QImage source = figure.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage matted(source.size(), QImage::Format_ARGB32_Premultiplied);
    matted.fill(QColor(slab));
    // With equal ratios on both images, drawImage lays the source down pixel for pixel; otherwise
    // it would come out at another size.
    matted.setDevicePixelRatio(source.devicePixelRatio());
    QPainter(&matted).drawImage(0, 0, source);

    QImage sprite(source.size(), QImage::Format_RGB32);
    sprite.setDevicePixelRatio(source.devicePixelRatio());
    // A pixel of alpha 200 takes the figure blended with the slab, one of alpha 100 turns black,
    // so no partial coverage is left.
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            sprite.setPixel(x, y, covered(source.pixel(x, y)) ? matted.pixel(x, y) : black);
    return sprite;
}

QImage maskOf(const QImage &figure)
{
    QImage mask(figure.size(), QImage::Format_Indexed8);
    // On an indexed image setPixel takes a table index, not a colour: 0 is black, 1 is white. Both
    // fit in one bit, which is why monoMask can copy them straight into a mono image.
    mask.setColorTable({black, white});
    mask.setDevicePixelRatio(figure.devicePixelRatio());
    for (int y = 0; y < figure.height(); ++y)
        for (int x = 0; x < figure.width(); ++x)
            mask.setPixel(x, y, covered(figure.pixel(x, y)) ? 0 : 1);
    return mask;
}

}  // namespace artgen
