// Small drawing helpers shared by the pictures.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace artgen {

enum class Face { Sans, Serif };

QFont artFont(Face face, qreal pixelSize, bool bold = false, bool italic = false);

// An ARGB picture of size x scale pixels cleared to the colour, ready to paint on in the
// game's coordinates: its device pixel ratio is the scale.
QImage canvas(QSize size, int scale, QColor fill = Qt::transparent);

// Anti-aliasing on, fonts hinted for small sizes.
void prepare(QPainter &p);

// Text centred on the point's x with the visual middle of capitals on its y.
void drawCentred(QPainter &p, QPointF centre, const QString &text, const QColor &colour);

// Text with a one-pixel drop shadow, for labels on busy surfaces.
void drawShadowed(QPainter &p, const QRectF &box, int flags, const QString &text,
                  const QColor &colour, const QColor &shadow);

// A four-pointed twinkle.
void drawSparkle(QPainter &p, QPointF at, qreal size, const QColor &colour);

QLinearGradient verticalGradient(const QRectF &box, QColor top, QColor bottom);

}  // namespace artgen
