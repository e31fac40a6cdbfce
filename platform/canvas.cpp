#include "platform/canvas.h"

#include "platform/game_font.h"

#include <QAbstractEventDispatcher>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace kelvoro {

namespace {
bool isIndexed(const QImage& image)
{
    return image.format() == QImage::Format_Indexed8;
}

// Writes 32-bit pixels into an 8-bit picture at `at` as indices of the picture's own table, or
// writes nothing and returns false when one of their colours is not in it.
bool storeAsIndices(QImage& picture, const QImage& pixels, QPoint at)
{
    const QList<QRgb> table = picture.colorTable();
    QHash<QRgb, uchar> indexOf;
    for (qsizetype i = std::min<qsizetype>(table.size(), 256) - 1; i >= 0; --i)
        if (qAlpha(table[i]) == 255)
            indexOf.insert(table[i], uchar(i));
    std::vector<uchar> indices(size_t(pixels.width()) * size_t(pixels.height()));
    uchar* out = indices.data();
    // Runs of one colour are the rule (a cell's fill, a glyph's strokes): one look-up for each run.
    QRgb last = 0;
    uchar lastIndex = 0;
    bool known = false;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x, ++out) {
            const QRgb colour = line[x] | 0xff000000u;
            if (!known || colour != last) {
                const auto found = indexOf.constFind(colour);
                if (found == indexOf.cend())
                    return false;
                last = colour;
                lastIndex = *found;
                known = true;
            }
            *out = lastIndex;
        }
    }
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(picture.scanLine(at.y() + y) + at.x(), indices.data() + size_t(y) * size_t(pixels.width()),
                    size_t(pixels.width()));
    return true;
}
} // namespace

Canvas::Canvas(QImage& picture, QWidget* shownOn) : picture(picture), shownOn(shownOn) {}

void Canvas::paintOn(const QRect& area, const std::function<void(QPainter&)>& draw)
{
    if (!isIndexed(picture)) {
        // The same pixels without the ratio: a painter on the picture itself would scale every
        // call by the ratio, and block copies and glyphs must land on whole device pixels.
        QImage pixels(picture.bits(), picture.width(), picture.height(), picture.bytesPerLine(), picture.format());
        QPainter painter(&pixels);
        draw(painter);
        return;
    }
    // A painter cannot draw on 8-bit pixels: it draws on a 32-bit copy of the area, which goes
    // back as indices when its colours are the picture's own. Otherwise the picture becomes
    // 32-bit, with the same colours, and takes the area as drawn.
    const QRect block = area.intersected(picture.rect());
    if (block.isEmpty())
        return;
    QImage pixels = picture.copy(block).convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1);
    {
        QPainter painter(&pixels);
        painter.translate(-block.topLeft());
        draw(painter);
    }
    if (storeAsIndices(picture, pixels, block.topLeft()))
        return;
    const qreal ratio = picture.devicePixelRatio();
    picture = picture.convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    for (int y = 0; y < block.height(); ++y)
        std::memcpy(picture.scanLine(block.top() + y) + size_t(block.left()) * 4, pixels.constScanLine(y),
                    size_t(block.width()) * 4);
}

QRect Canvas::toDevice(const QRect& area) const
{
    const qreal ratio = picture.devicePixelRatio();
    if (ratio == 1)
        return area;
    const int left = qRound(area.x() * ratio), top = qRound(area.y() * ratio);
    return QRect(left, top, qRound((area.x() + area.width()) * ratio) - left,
                 qRound((area.y() + area.height()) * ratio) - top);
}

void Canvas::showDevice(const QRect& changed)
{
    const qreal ratio = picture.devicePixelRatio();
    if (ratio == 1)
        return show(changed);
    show(QRect(QPoint(int(std::floor(changed.left() / ratio)), int(std::floor(changed.top() / ratio))),
               QPoint(int(std::ceil((changed.right() + 1) / ratio)) - 1,
                      int(std::ceil((changed.bottom() + 1) / ratio)) - 1)));
}

void Canvas::show(const QRect& changed)
{
    if (!shownOn)
        return;
    shownOn->repaint(changed.intersected(shownOn->rect()));
    // A Wayland client queues its requests and sends them when the event loop is about to wait;
    // a handler that blocks now would keep the new frame from the compositor until it returns.
    // The platform plugin sends them on this signal (on X11 it flushes the connection).
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        emit dispatcher->aboutToBlock();
}

std::optional<uchar> Canvas::tableIndex(QColor colour) const
{
    if (!isIndexed(picture) || colour.alpha() != 255)
        return std::nullopt;
    const qsizetype index = picture.colorTable().indexOf(colour.rgb());
    return index >= 0 && index < 256 ? std::optional(uchar(index)) : std::nullopt;
}

void Canvas::setIndices(const QRect& area, uchar index)
{
    const QRect pixels = area.intersected(picture.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        std::memset(picture.scanLine(y) + pixels.left(), index, size_t(pixels.width()));
}

bool Canvas::copyIndices(const QRect& block, const QImage& source, QPoint from)
{
    if (!isIndexed(picture) || !isIndexed(source) || source.colorTable() != picture.colorTable())
        return false;
    // Clipped to both pictures, as a painter would.
    const QRect to = block.intersected(picture.rect()).intersected(source.rect().translated(block.topLeft() - from));
    for (int y = to.top(); y <= to.bottom(); ++y)
        std::memcpy(picture.scanLine(y) + to.left(),
                    source.constScanLine(y - block.top() + from.y()) + to.left() - block.left() + from.x(),
                    size_t(to.width()));
    return true;
}

bool Canvas::lookUpIndices(const QRect& block, const QImage& source, QPoint from)
{
    if (picture.format() != QImage::Format_RGB32 || !isIndexed(source) || source.colorTable().isEmpty())
        return false;
    // The colours a conversion of the source to 32 bits would give each index.
    const QList<QRgb> colours = source.colorTable();
    std::array<QRgb, 256> table;
    table.fill(qRgb(0, 0, 0));
    for (qsizetype i = 0; i < std::min<qsizetype>(colours.size(), 256); ++i) {
        if (qAlpha(colours[i]) != 255)
            return false;
        table[size_t(i)] = colours[i];
    }
    const QRect to = block.intersected(picture.rect()).intersected(source.rect().translated(block.topLeft() - from));
    for (int y = to.top(); y <= to.bottom(); ++y) {
        const uchar* in = source.constScanLine(y - block.top() + from.y()) + to.left() - block.left() + from.x();
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y)) + to.left();
        for (int x = 0; x < to.width(); ++x)
            out[x] = table[in[x]];
    }
    return true;
}

void Canvas::copyBlock(int x, int y, int w, int h, const QImage& source, int sx, int sy, BlockMode mode)
{
    QRect block = toDevice(QRect(x, y, w, h));
    QRect from(toDevice(QRect(sx, sy, w, h)).topLeft(), block.size());
    if (mode == BlockMode::Copy && isIndexed(source) && block == picture.rect() && from == source.rect()
        && source.devicePixelRatio() == picture.devicePixelRatio()) {
        // Covered whole by an 8-bit picture: the picture becomes a copy of it, 8-bit too.
        picture = source;
        return show(QRect(x, y, w, h));
    }
    if (mode == BlockMode::Copy && (copyIndices(block, source, from.topLeft()) || lookUpIndices(block, source, from.topLeft())))
        return show(QRect(x, y, w, h));
    // A painter would convert the whole of an 8-bit source for each copy: only the block is.
    QImage sourceBlock;
    if (isIndexed(source)) {
        const QRect inside = from.intersected(source.rect());
        block = QRect(block.topLeft() + inside.topLeft() - from.topLeft(), inside.size());
        from = QRect(QPoint(0, 0), inside.size());
        sourceBlock = source.copy(inside).convertToFormat(QImage::Format_RGB32);
    }
    paintOn(block, [&](QPainter& painter) {
        switch (mode) {
        case BlockMode::Copy:
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            break;
        case BlockMode::And:
            painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            break;
        case BlockMode::Or:
            painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
            break;
        }
        painter.drawImage(block, sourceBlock.isNull() ? source : sourceBlock, from);
    });
    show(QRect(x, y, w, h));
}

void Canvas::drawPicture(int x, int y, const QImage& source)
{
    const QSizeF size = source.deviceIndependentSize();
    copyBlock(x, y, qRound(size.width()), qRound(size.height()), source, 0, 0);
}

void Canvas::box(int left, int top, int right, int bottom, QColor fill)
{
    if (right <= left || bottom <= top)
        return;
    const QRect area = toDevice(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    // One unit of outline: one pixel at 1, two at 2, rounded between.
    const int line = std::max(1, qRound(picture.devicePixelRatio()));
    const bool filled = right - left > 2 && bottom - top > 2;
    const QRect inside = area.adjusted(line, line, -line, -line);
    const std::optional<uchar> outline = tableIndex(Qt::black), filling = tableIndex(fill);
    if (outline && filling) {
        setIndices(area, *outline);
        if (filled)
            setIndices(inside, *filling);
    } else {
        paintOn(area, [&](QPainter& painter) {
            painter.fillRect(area, Qt::black);
            if (filled)
                painter.fillRect(inside, fill);
        });
    }
    show(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

void Canvas::ellipse(int left, int top, int right, int bottom, QColor fill)
{
    if (right <= left || bottom <= top)
        return;
    const qreal ratio = picture.devicePixelRatio();
    // Smooth edges may reach a pixel past the units' own.
    paintOn(toDevice(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1))).adjusted(-1, -1, 1, 1), [&](QPainter& painter) {
        painter.setBrush(fill);
        if (ratio == 1) {
            painter.setPen(QPen(Qt::black, 0));
            painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
        } else {
            // The outline is one unit wide and runs along the middle of the outermost unit, as
            // the one-pixel outline does at 1; smooth edges at the finer pixels.
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Qt::black, ratio));
            painter.drawEllipse(QRectF((left + 0.5) * ratio, (top + 0.5) * ratio, (right - left - 1) * ratio,
                                       (bottom - top - 1) * ratio));
        }
    });
    show(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

void Canvas::fill(int left, int top, int right, int bottom, QColor colour)
{
    if (right <= left || bottom <= top)
        return;
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    if (const std::optional<uchar> index = tableIndex(colour)) {
        setIndices(toDevice(area), *index);
        return show(area);
    }
    paintOn(toDevice(area), [&](QPainter& painter) { painter.fillRect(toDevice(area), colour); });
    show(area);
}

void Canvas::roundedFill(int left, int top, int right, int bottom, qreal radius, QColor colour)
{
    if (right <= left || bottom <= top)
        return;
    const qreal ratio = picture.devicePixelRatio();
    // Smooth edges may reach a pixel past the units' own.
    paintOn(toDevice(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1))).adjusted(-1, -1, 1, 1), [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRoundedRect(QRectF(left * ratio, top * ratio, (right - left) * ratio, (bottom - top) * ratio),
                                radius * ratio, radius * ratio);
    });
    show(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

void Canvas::text(int x, int y, const QString& text, const GameFont& font, QColor colour, Align align,
                  std::optional<QColor> opaque)
{
    // Placed and measured in device pixels with a font made at the device size, so the glyphs
    // are drawn for the finer pixels rather than enlarged.
    const qreal ratio = picture.devicePixelRatio();
    const int advance = QFontMetrics(font.font).horizontalAdvance(text);
    const int anchor = qRound(x * ratio), top = qRound(y * ratio);
    const int left = align == Align::Left ? anchor : align == Align::Right ? anchor - advance : anchor - advance / 2;
    // Italic glyphs lean out of their advance; show a little more than the cell.
    const QRect shown(left - font.cellHeight / 4, top, advance + font.cellHeight / 2, font.cellHeight);
    // Wherever the glyphs' ink reaches, the cell included, with a pixel to spare.
    const QRect inked = shown | QFontMetrics(font.font).boundingRect(text).translated(left, top + font.ascent);
    paintOn(inked.adjusted(-1, -1, 1, 1), [&](QPainter& painter) {
        painter.setFont(font.font);
        if (opaque)
            painter.fillRect(left, top, advance, font.cellHeight, *opaque);
        painter.setPen(colour);
        painter.drawText(left, top + font.ascent, text);
    });
    showDevice(shown);
}

} // namespace kelvoro
