// Small drawing helpers shared by the pictures.
#pragma once

#include "keycaps/drawn_text.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace artgen {
using kelvoro::artFont;
using kelvoro::drawCentred;
using kelvoro::Face;

// An ARGB picture of size x scale pixels cleared to the colour, ready to paint on in the
// game's coordinates: its device pixel ratio is the scale.
QImage canvas(QSize size, int scale, QColor fill = Qt::transparent);

// Anti-aliasing on, fonts hinted for small sizes.
void prepare(QPainter &p);

// Text with a one-pixel drop shadow, for labels on busy surfaces.
void drawShadowed(QPainter &p, const QRectF &box, int flags, const QString &text,
                  const QColor &colour, const QColor &shadow);

// A four-pointed twinkle.
void drawSparkle(QPainter &p, QPointF at, qreal size, const QColor &colour);

QLinearGradient verticalGradient(const QRectF &box, QColor top, QColor bottom);

}  // namespace artgen
