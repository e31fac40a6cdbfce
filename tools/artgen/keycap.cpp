/*
 * Draws a key cap as a darker side with a graded face on top, coloured by one of three fixed
 * styles. The styles are function-local statics, so the references handed out stay valid.
 */
#include "keycap.h"

#include "colours.h"
#include "paint.h"

namespace artgen {

const CapStyle &plainCap()
{
    static const CapStyle style{capSide, capFaceTop, capFaceBottom, capLegend};
    return style;
}

const CapStyle &modifierCap()
{
    static const CapStyle style{modSide, modFaceTop, modFaceBottom, white};
    return style;
}

const CapStyle &litCap()
{
    static const CapStyle style{litSide, litFaceTop, litFaceBottom, 0xff6a3500};
    return style;
}

// Returns the face for placing legends: a cap of 40 x 46 gives one of 34 x 38. The caller's pen
// and brush are restored.
QRectF drawKeyCap(QPainter &p, const QRect &cap, const CapStyle &style)
{
    p.save();
    const QRectF outer = QRectF(cap).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(style.side).darker(160), 1));
    p.setBrush(QColor(style.side));
    p.drawRoundedRect(outer, 5, 5);

    // The face leans back: more side shows below it than above, as on a real board.
    const QRectF face = QRectF(cap).adjusted(3, 2, -3, -6);
    p.setPen(Qt::NoPen);
    p.setBrush(verticalGradient(face, QColor(style.faceTop), QColor(style.faceBottom)));
    p.drawRoundedRect(face, 4, 4);
    p.restore();
    return face;
}

}  // namespace artgen
