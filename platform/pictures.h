// The pictures, cursor and icon that the program carries, looked up by lower-case name.
#pragma once

#include <QImage>
#include <QString>
#include <memory>

namespace kelvoro {

// The stored picture as it is: 8-bit with its colour table, or 1-bit for a mask.
std::unique_ptr<QImage> loadStoredPicture(const QString& name);
// The picture in the window's own format, ready for fast block copies.
std::unique_ptr<QImage> loadPicture(const QString& name);
QString pictureResource(const QString& name);

} // namespace kelvoro
