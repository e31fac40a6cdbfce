#include "platform/pictures.h"

namespace kelvoro {

QString pictureResource(const QString& name)
{
    return QStringLiteral(":/art/%1.png").arg(name);
}

std::unique_ptr<QImage> loadStoredPicture(const QString& name)
{
    return std::make_unique<QImage>(pictureResource(name));
}

std::unique_ptr<QImage> loadPicture(const QString& name)
{
    return std::make_unique<QImage>(QImage(pictureResource(name)).convertToFormat(QImage::Format_RGB32));
}

} // namespace kelvoro
