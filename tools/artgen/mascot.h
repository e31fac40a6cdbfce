// Kelvoro, the class mascot: a long-eared friend who droops at a wrong key.
#pragma once

#include <QPainter>
#include <QRectF>

namespace artgen {

// Draws the mascot scaled into the box; its natural size is the 70 x 40 ear area.
void drawMascot(QPainter &p, const QRectF &box, bool earsDown);

}  // namespace artgen
