// What the words the game draws into its pictures share (the number fields' captions and the
// buttons' words): the face, the fitting of a word to its room, and the drawing into a picture
// whose pixels must come out as the art generator makes them.
#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QRgb>
#include <QString>
#include <functional>

namespace kelvoro {

// Liberation Sans, bold, hinted and smoothed as the art draws its words.
QFont wordFont(int pixelSize);
// The largest size from `largest` down to `smallest` at which the text fits the room's width, as
// the painter draws it there with the alignment flags; `smallest` when none does.
int fittingPixelSize(QPainter& p, const QRectF& room, int flags, const QString& text, int largest, int smallest);
// Paints a block of the picture, given in game units, anew: filled with `ground`, then drawn on by
// `draw` on a painter in game units. An 8-bit picture keeps its colour table: each pixel becomes
// the table's nearest colour, as the art generator makes every pixel of its pictures, so that
// what is drawn as the art drew it comes out in the art's very pixels.
void paintBlock(QImage& picture, const QRect& block, QRgb ground, const std::function<void(QPainter&)>& draw);

} // namespace kelvoro
