// One key cap: a rounded side with a lighter, slightly raised top face.
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QRgb>

namespace kelvoro {

struct CapStyle {
    QRgb side, faceTop, faceBottom, legend;
};

const CapStyle& plainCap();
const CapStyle& modifierCap();
const CapStyle& litCap();

// Returns the top face, where legends go.
QRectF drawKeyCap(QPainter& p, const QRect& cap, const CapStyle& style);

// A cap of two rectangles joined, the tall Enter of an ISO keyboard: `upper` reaches down into
// `lower`'s row. Returns the face of the lower part.
QRectF drawJoinedKeyCap(QPainter& p, const QRect& lower, const QRect& upper, const CapStyle& style);

} // namespace kelvoro
