/*
 * Sets up the word font, fits text to a width and repaints blocks of pictures. paintBlock draws on
 * a separate patch at the picture's pixel ratio, because QPainter can't paint on an 8-bit indexed
 * image, and then copies the finished pixels over.
 */
#include "platform/picture_words.h"

#include <algorithm>

namespace kelvoro {

QFont wordFont(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

int fittingPixelSize(QPainter& p, const QRectF& room, int flags, const QString& text, int largest, int smallest)
{
    const QFont before = p.font();
    int size = largest;
    // The smallest size is returned unmeasured: from 20 down to 12, only 20 to 13 are tried.
    for (; size > smallest; --size) {
        p.setFont(wordFont(size));
        if (p.boundingRect(room, flags, text).width() <= room.width())
            break;
    }
    p.setFont(before);
    return size;
}

void paintBlock(QImage& picture, const QRect& block, QRgb ground, const std::function<void(QPainter&)>& draw)
{
    const qreal ratio = picture.devicePixelRatio();
    QImage patch(qRound(block.width() * ratio), qRound(block.height() * ratio), QImage::Format_ARGB32_Premultiplied);
    patch.setDevicePixelRatio(ratio);
    patch.fill(QColor(ground));
    {
        // The inner scope ends the painter before the patch is read.
        QPainter p(&patch);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Lets draw use the picture's own coordinates: a block at (100, 40) lands at the patch's
        // origin.
        p.translate(-block.topLeft());
        draw(p);
    }
    if (picture.format() == QImage::Format_Indexed8) {
        // 8-bit pictures are stored at whole scales, so the block starts on a whole pixel.
        const QPoint at(qRound(block.x() * ratio), qRound(block.y() * ratio));
        const QImage indexed = patch.convertToFormat(QImage::Format_RGB32)
                                   .convertToFormat(QImage::Format_Indexed8, picture.colorTable(),
                                                    Qt::ThresholdDither | Qt::AvoidDither);
        // Copied row by row, as each image pads its scan lines by itself. Nothing clips here, so
        // the block must lie inside the picture.
        for (int y = 0; y < indexed.height(); ++y)
            std::copy_n(indexed.constScanLine(y), indexed.width(), picture.scanLine(at.y() + y) + at.x());
    } else {
        QPainter p(&picture);
        // Replaces the old pixels instead of blending with them.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QRectF(block), patch);
    }
}

} // namespace kelvoro
