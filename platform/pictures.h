// The pictures, cursor and icon that the program carries, looked up by lower-case name. Each is
// stored in sets drawn at whole scales (NAME.png at 1, NAME@2x.png at 2, ...); a window of
// device pixel ratio r uses the smallest set of at least r, scaled down smoothly once when r
// lies between two sets.
#pragma once

#include <QImage>
#include <QString>
#include <memory>

namespace kelvoro {

// The scale of the stored set drawn for a device pixel ratio.
int pictureSetFor(qreal ratio);
// The resource of the picture in a stored set.
QString pictureResource(const QString& name, int set = 1);
// A stored picture read as it is. Qt is told its format and not to guess, so it reads PNG itself
// instead of first loading each image format plug-in to ask whether it reads PNG better.
QImage readPicture(const QString& resource);

// The stored picture as it is: 8-bit with its colour table, or 1-bit for a mask, in the set
// for the ratio, whose scale is its device pixel ratio.
std::unique_ptr<QImage> loadStoredPicture(const QString& name, qreal ratio = 1);
// A stored picture in the window's own format at the ratio, ready for fast block copies.
QImage screenPicture(const QImage& stored, qreal ratio);
// A large stored picture that the window keeps to copy blocks from: 8-bit with its colour table
// as stored, in a quarter of the memory of 32 bits, when the ratio is its set's own (the canvas
// copies it pixel for pixel); between sets, as screenPicture makes it.
QImage compactPicture(const QImage& stored, qreal ratio);
std::unique_ptr<QImage> loadPicture(const QString& name, qreal ratio = 1);
std::unique_ptr<QImage> loadCompactPicture(const QString& name, qreal ratio = 1);
// A mask at the ratio: between sets it is scaled and then made black and white again, so that
// a pixel is either figure or background.
std::unique_ptr<QImage> loadMask(const QString& name, qreal ratio = 1);

} // namespace kelvoro
