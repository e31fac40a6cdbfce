/*
 * Creates the scaled images that pictures are painted on and supplies shared brushwork for
 * shadowed text, sparkles and gradients.
 */
#include "paint.h"

#include <QFontMetricsF>
#include <QPainterPath>

namespace artgen {

QImage canvas(QSize size, int scale, QColor fill)
{
    // At scale 2 a 320 x 240 size gives 640 x 480 pixels, while painting still spans 320 x 240
    // units.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

void prepare(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

void drawShadowed(QPainter &p, const QRectF &box, int flags, const QString &text,
                  const QColor &colour, const QColor &shadow)
{
    // The shadow goes first so that the text covers it where they overlap.
    p.setPen(shadow);
    p.drawText(box.translated(1, 1), flags, text);
    p.setPen(colour);
    p.drawText(box, flags, text);
}

void drawSparkle(QPainter &p, QPointF at, qreal size, const QColor &colour)
{
    // Each side curves towards the centre as its control point, which leaves four sharp tips.
    QPainterPath star;
    star.moveTo(at + QPointF(0, -size));
    star.quadTo(at, at + QPointF(size, 0));
    star.quadTo(at, at + QPointF(0, size));
    star.quadTo(at, at + QPointF(-size, 0));
    star.quadTo(at, at + QPointF(0, -size));
    p.fillPath(star, colour);
}

QLinearGradient verticalGradient(const QRectF &box, QColor top, QColor bottom)
{
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

}  // namespace artgen
