// The fonts the pictures are drawn with and text centred on a point.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace kelvoro {

enum class Face { Sans, Serif };

QFont artFont(Face face, qreal pixelSize, bool bold = false, bool italic = false);

// Text centred on the point's x with the visual middle of capitals on its y.
void drawCentred(QPainter& p, QPointF centre, const QString& text, const QColor& colour);

} // namespace kelvoro
