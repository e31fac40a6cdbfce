// Reduction of drawn pictures to 8-bit indexed images with a shared colour table.
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

namespace artgen {

// A table of at most 256 colours for all the given pictures. The exact colours come
// first and unchanged; the rest is shared out by median cut, always splitting the box
// whose single colour misrepresents its pixels most.
QList<QRgb> buildPalette(const QList<QImage> &pictures, const QList<QRgb> &exact);

// Every pixel becomes its nearest table colour, without dithering, so flat areas stay flat.
QImage toIndexed(const QImage &picture, const QList<QRgb> &palette);

}  // namespace artgen
