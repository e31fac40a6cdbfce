/*
 * Paints a long-eared face in a fixed 70 x 40 coordinate space, which a translation and a scale
 * fit to the caller's box. Layers go from back to front: the ears first, then the head over their
 * bases, then the muzzle, cheeks, eyes, nose and mouth. One flag switches ears, brows and mouth
 * together between cheerful and sad.
 */
#include "mascot.h"

#include "paint.h"

#include <QPainterPath>

namespace artgen {
namespace {

const QColor fur(0xfff39a3d);
const QColor furShade(0xffc96a1e);
const QColor muzzle(0xfffff0d8);
const QColor innerEar(0xffffb3c0);
const QColor ink(0xff3b2314);

// The ear is drawn upright from 21 above its base to 3 below it, so the rotation swings it about
// that base. Positive angles lean it to the right.
void drawEar(QPainter &p, QPointF base, qreal angle)
{
    p.save();
    p.translate(base);
    p.rotate(angle);
    p.setPen(QPen(furShade, 1.2));
    p.setBrush(fur);
    p.drawEllipse(QRectF(-5.5, -21, 11, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(innerEar);
    p.drawEllipse(QRectF(-2.8, -17.5, 5.6, 17));
    p.restore();
}

void drawEye(QPainter &p, QPointF centre, bool sad)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(centre, 2.8, 3.3);
    p.setBrush(Qt::white);
    p.drawEllipse(centre + QPointF(-0.9, -1.2), 1.1, 1.1);
    if (sad) {
        // Brows that lift towards the middle.
        const qreal side = centre.x() < 35 ? -1 : 1;
        // side points away from the middle at x 35. For the eye at 29.5 it is -1, so the brow runs
        // from x 26 to x 32 and its inner end is 2.5 higher.
        p.setPen(QPen(ink, 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre + QPointF(3.5 * side, -4), centre + QPointF(-2.5 * side, -6.5));
    }
}

}  // namespace

void drawMascot(QPainter &p, const QRectF &box, bool earsDown)
{
    p.save();
    p.translate(box.topLeft());
    // The axes scale separately, so a box that is not 7:4 stretches the face.
    p.scale(box.width() / 70.0, box.height() / 40.0);

    if (earsDown) {
        // Beyond 90 degrees the tips hang below their bases, here by about 10 units.
        drawEar(p, {27, 20}, -118);
        drawEar(p, {43, 20}, 118);
    } else {
        drawEar(p, {28, 18}, -14);
        drawEar(p, {42, 18}, 14);
    }

    const QRectF head(20, 14.5, 30, 25);
    p.setPen(QPen(furShade, 1.2));
    p.setBrush(fur);
    p.drawEllipse(head);
    p.setPen(Qt::NoPen);
    p.setBrush(muzzle);
    p.drawEllipse(QRectF(27, 27, 16, 12));

    p.setBrush(QColor(0x60ff6f7f));
    p.drawEllipse(QPointF(24.5, 31), 2.6, 1.8);
    p.drawEllipse(QPointF(45.5, 31), 2.6, 1.8);

    drawEye(p, {29.5, 25}, earsDown);
    drawEye(p, {40.5, 25}, earsDown);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xffe0566b));
    p.drawEllipse(QPointF(35, 30.2), 1.9, 1.4);

    QPainterPath mouth;
    if (earsDown) {
        // y grows downwards, so a control point above the two ends bends the mouth into a frown.
        mouth.moveTo(31.5, 36.5);
        mouth.quadTo(35, 33, 38.5, 36.5);
    } else {
        mouth.moveTo(31, 33);
        mouth.quadTo(35, 37.5, 39, 33);
    }
    p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    p.restore();
}

}  // namespace artgen
