#include "platform/canvas.h"

#include "platform/game_font.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

namespace kelvoro {

Canvas::Canvas(QImage& picture, QWidget* shownOn) : picture(picture), shownOn(shownOn) {}

void Canvas::show(const QRect& changed)
{
    // repaint(), not update(): the caller may block right after drawing (a pause, a tune), and
    // the player must see the drawing meanwhile.
    if (shownOn)
        shownOn->repaint(changed.intersected(shownOn->rect()));
}

void Canvas::copyBlock(int x, int y, int w, int h, const QImage& source, int sx, int sy, BlockMode mode)
{
    QPainter painter(&picture);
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
    painter.drawImage(QPoint(x, y), source, QRect(sx, sy, w, h));
    painter.end();
    show(QRect(x, y, w, h));
}

void Canvas::drawPicture(int x, int y, const QImage& source)
{
    copyBlock(x, y, source.width(), source.height(), source, 0, 0);
}

void Canvas::box(int left, int top, int right, int bottom, QColor fill)
{
    if (right <= left || bottom <= top)
        return;
    QPainter painter(&picture);
    painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), Qt::black);
    if (right - left > 2 && bottom - top > 2)
        painter.fillRect(QRect(QPoint(left + 1, top + 1), QPoint(right - 2, bottom - 2)), fill);
    painter.end();
    show(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

void Canvas::ellipse(int left, int top, int right, int bottom, QColor fill)
{
    if (right <= left || bottom <= top)
        return;
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(fill);
    painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
    painter.end();
    show(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

void Canvas::fill(int left, int top, int right, int bottom, QColor colour)
{
    if (right <= left || bottom <= top)
        return;
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    QPainter painter(&picture);
    painter.fillRect(area, colour);
    painter.end();
    show(area);
}

void Canvas::text(int x, int y, const QString& text, const GameFont& font, QColor colour, Align align,
                  std::optional<QColor> opaque)
{
    const int advance = QFontMetrics(font.font).horizontalAdvance(text);
    const int left = align == Align::Left ? x : align == Align::Right ? x - advance : x - advance / 2;
    QPainter painter(&picture);
    painter.setFont(font.font);
    if (opaque)
        painter.fillRect(left, y, advance, font.cellHeight, *opaque);
    painter.setPen(colour);
    painter.drawText(left, y + font.ascent, text);
    painter.end();
    // Italic glyphs lean out of their advance; show a little more than the cell.
    show(QRect(left - font.cellHeight / 4, y, advance + font.cellHeight / 2, font.cellHeight));
}

} // namespace kelvoro
