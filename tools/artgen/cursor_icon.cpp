#include "cursor_icon.h"

#include "colours.h"
#include "keycaps/key_cap.h"
#include "mascot.h"
#include "paint.h"

#include <QPainterPath>

namespace artgen {
namespace {

// An upright hand with the index finger up, tip at the origin, about 18 x 28.
QPainterPath handOutline()
{
    QPainterPath hand;
    hand.moveTo(-2.5, 2);
    hand.cubicTo(-2.5, -1.2, 2.5, -1.2, 2.5, 2);  // fingertip
    hand.lineTo(2.5, 11);
    hand.cubicTo(3, 9, 7, 9, 7, 12);
    hand.cubicTo(7.5, 10.5, 11.5, 10.5, 11.5, 13.5);
    hand.cubicTo(12, 12, 16, 12.5, 16, 15.5);
    hand.lineTo(16, 21);
    hand.cubicTo(16, 25, 13, 28, 9, 28);
    hand.lineTo(2, 28);
    hand.cubicTo(-1, 28, -3, 26, -5, 23);
    hand.lineTo(-9.5, 16);
    hand.cubicTo(-10.5, 14, -7.5, 12, -6, 13.5);
    hand.lineTo(-2.5, 17);
    hand.closeSubpath();
    return hand;
}

}  // namespace

QImage renderCursor(int scale)
{
    QImage image = canvas({32, 32}, scale);
    QPainter p(&image);
    // Pixel-crisp like any desktop pointer: soft edges blur at this size.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Leaning the hand left puts its fingertip in the very corner.
    p.translate(1.5, 0.5);
    p.rotate(-30);
    p.scale(1.05, 1.05);
    p.setPen(QPen(QColor(black), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(white));
    p.drawPath(handOutline());
    p.setPen(QPen(QColor(black), 1));
    for (qreal x : {7.0, 11.5})
        p.drawLine(QPointF(x, 13), QPointF(x, 17));
    return image;
}

QImage renderIcon(int size)
{
    QImage image = canvas({size, size}, 1);
    QPainter p(&image);
    prepare(p);
    // Every size is painted afresh from the shapes, laid out on a 64-unit square.
    p.scale(size / 64.0, size / 64.0);
    drawKeyCap(p, QRect(2, 4, 60, 58), plainCap());
    if (size < 48) {
        // A legend that small would be a smudge: the mascot takes its room.
        drawMascot(p, QRectF(-5, 8, 74, 50), false);
        return image;
    }
    drawMascot(p, QRectF(-3, 6, 70, 42), false);
    p.setFont(artFont(Face::Sans, 11, true));
    p.setPen(QColor(capLegend));
    p.drawText(QRectF(5, 46, 54, 10), Qt::AlignCenter, QStringLiteral("ABC"));
    return image;
}

}  // namespace artgen
