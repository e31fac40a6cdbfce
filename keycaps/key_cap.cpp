/*
 * Paints a key cap in two layers: a rounded side with a darker outline, then an inset face with a
 * vertical gradient, both coloured from a CapStyle. The two drawing functions save and restore the
 * painter, so the caller's pen and brush survive them. The face they return is where the caller
 * then places its legends.
 */
#include "keycaps/key_cap.h"

#include "keycaps/key_colours.h"

#include <QLinearGradient>

namespace kelvoro {

namespace {
// The face leans back: more side shows below it than above, as on a real board.
QRectF faceOf(const QRect& cap)
{
    // A 40 x 40 cap at (0, 0) gets a face from (3, 2) to (37, 34).
    return QRectF(cap).adjusted(3, 2, -3, -6);
}

QLinearGradient faceGradient(const QRectF& face, const CapStyle& style)
{
    QLinearGradient gradient(face.topLeft(), face.bottomLeft());
    gradient.setColorAt(0, QColor(style.faceTop));
    gradient.setColorAt(1, QColor(style.faceBottom));
    return gradient;
}
} // namespace

const CapStyle& plainCap()
{
    static const CapStyle style{capSide, capFaceTop, capFaceBottom, capLegend};
    return style;
}

const CapStyle& modifierCap()
{
    static const CapStyle style{modSide, modFaceTop, modFaceBottom, modLegend};
    return style;
}

const CapStyle& litCap()
{
    static const CapStyle style{litSide, litFaceTop, litFaceBottom, litLegend};
    return style;
}

QRectF drawKeyCap(QPainter& p, const QRect& cap, const CapStyle& style)
{
    p.save();
    // Half a unit in, the one-unit outline centred on this edge stays within the cap.
    const QRectF outer = QRectF(cap).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(style.side).darker(160), 1));
    p.setBrush(QColor(style.side));
    p.drawRoundedRect(outer, 5, 5);

    const QRectF face = faceOf(cap);
    p.setPen(Qt::NoPen);
    p.setBrush(faceGradient(face, style));
    p.drawRoundedRect(face, 4, 4);
    p.restore();
    return face;
}

QRectF drawJoinedKeyCap(QPainter& p, const QRect& lower, const QRect& upper, const CapStyle& style)
{
    // QRect's right() and bottom() name the last pixel inside, which is what this constructor
    // takes, so no size correction is needed.
    const QRect upperToFloor(upper.topLeft(), QPoint(upper.right(), lower.bottom()));
    const auto rounded = [](const QRectF& box, qreal radius) {
        QPainterPath path;
        path.addRoundedRect(box, radius, radius);
        return path;
    };
    p.save();
    p.setPen(QPen(QColor(style.side).darker(160), 1));
    p.setBrush(QColor(style.side));
    // United before drawing, so the outline runs round the joined shape with no line across the
    // seam.
    p.drawPath(rounded(QRectF(lower).adjusted(0.5, 0.5, -0.5, -0.5), 5)
                   .united(rounded(QRectF(upperToFloor).adjusted(0.5, 0.5, -0.5, -0.5), 5)));

    const QRectF face = faceOf(lower);
    const QRectF upperFace = QRectF(upperToFloor).adjusted(3, 2, -3, -6);
    p.setPen(Qt::NoPen);
    // One gradient over the upper part's full height colours both parts, so the shades meet
    // without a step.
    p.setBrush(faceGradient(upperFace, style));
    p.drawPath(rounded(face, 4).united(rounded(upperFace, 4)));
    p.restore();
    return face;
}

} // namespace kelvoro
