// One key cap: a rounded side with a lighter, slightly raised top face.
#pragma once

#include <QPainter>
#include <QRect>
#include <QRgb>

namespace artgen {

struct CapStyle {
    QRgb side, faceTop, faceBottom, legend;
};

const CapStyle &plainCap();
const CapStyle &modifierCap();
const CapStyle &litCap();

// Returns the top face, where legends go.
QRectF drawKeyCap(QPainter &p, const QRect &cap, const CapStyle &style);

}  // namespace artgen
