/*
 * Loads pictures from the resources and fits them to the screen's ratio. pictureSetFor picks the
 * set, and the picture read from it carries the set's number as its pixel ratio; comparing that
 * with the wanted ratio decides whether screenPicture rescales. compactPicture keeps an 8-bit
 * picture when no scaling is needed, and loadMask restores pure black and white after scaling.
 */
#include "platform/pictures.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace kelvoro {

namespace {
// The sets the build draws; the largest one stands in for any higher ratio.
constexpr int largestSet = 3;
} // namespace

int pictureSetFor(qreal ratio)
{
    // Rounds up so that pictures are shrunk rather than enlarged, as far as the sets go: 1.25
    // gives 2, and 4 gives 3. The 0.01 absorbs a tiny excess, so 1.005 stays at 1.
    const int wanted = std::clamp(int(std::ceil(ratio - 0.01)), 1, largestSet);
    // One picture's presence stands for its whole set; set 1 is taken without a check.
    for (int set = wanted; set > 1; --set)
        if (QFile::exists(pictureResource(QStringLiteral("back_bitmap"), set)))
            return set;
    return 1;
}

QString pictureResource(const QString& name, int set)
{
    return set == 1 ? QStringLiteral(":/art/%1.png").arg(name) : QStringLiteral(":/art/%1@%2x.png").arg(name).arg(set);
}

QImage readPicture(const QString& resource)
{
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

std::unique_ptr<QImage> loadStoredPicture(const QString& name, qreal ratio)
{
    const int set = pictureSetFor(ratio);
    auto picture = std::make_unique<QImage>(readPicture(pictureResource(name, set)));
    picture->setDevicePixelRatio(set);
    return picture;
}

QImage screenPicture(const QImage& stored, qreal ratio)
{
    QImage picture = stored.convertToFormat(QImage::Format_RGB32);
    if (stored.devicePixelRatio() != ratio) {
        // A 200-pixel width from set 2 is 100 units, which makes 150 pixels at ratio 1.5.
        const QSizeF units = stored.deviceIndependentSize();
        picture = picture.scaled(qRound(units.width() * ratio), qRound(units.height() * ratio),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture.setDevicePixelRatio(ratio);
    }
    return picture;
}

QImage compactPicture(const QImage& stored, qreal ratio)
{
    if (stored.format() == QImage::Format_Indexed8 && stored.devicePixelRatio() == ratio)
        return stored;
    return screenPicture(stored, ratio);
}

std::unique_ptr<QImage> loadPicture(const QString& name, qreal ratio)
{
    return std::make_unique<QImage>(screenPicture(*loadStoredPicture(name, ratio), ratio));
}

std::unique_ptr<QImage> loadCompactPicture(const QString& name, qreal ratio)
{
    return std::make_unique<QImage>(compactPicture(*loadStoredPicture(name, ratio), ratio));
}

std::unique_ptr<QImage> loadMask(const QString& name, qreal ratio)
{
    auto mask = loadPicture(name, ratio);
    // A ratio other than the set's means the mask was smoothly scaled and may have grey edges.
    // Grey 127 turns black, 128 white.
    if (mask->devicePixelRatio() != pictureSetFor(ratio))
        for (int y = 0; y < mask->height(); ++y) {
            // The cast relies on screenPicture giving RGB32, four bytes a pixel.
            auto* line = reinterpret_cast<QRgb*>(mask->scanLine(y));
            for (int x = 0; x < mask->width(); ++x)
                line[x] = qGray(line[x]) < 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        }
    return mask;
}

} // namespace kelvoro
