// Drawing on a picture: block copies, boxes, ellipses, fills and text. A canvas on the game
// window's picture shows every change on the screen at once, before the next call.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <optional>

class QWidget;

namespace kelvoro {

struct GameFont;

enum class BlockMode { Copy, And, Or };
enum class Align { Left, Centre, Right };

class Canvas {
public:
    // `shownOn` is the widget that displays `picture`, or null for an off-screen picture.
    explicit Canvas(QImage& picture, QWidget* shownOn = nullptr);

    // Copies the w x h block of `source` at (sx, sy) to (x, y), combined with what is there.
    void copyBlock(int x, int y, int w, int h, const QImage& source, int sx, int sy,
                   BlockMode mode = BlockMode::Copy);
    // The whole picture with its top-left corner at (x, y).
    void drawPicture(int x, int y, const QImage& source);
    // Boxes and ellipses cover left <= x < right, top <= y < bottom, outlined one pixel black.
    void box(int left, int top, int right, int bottom, QColor fill);
    void ellipse(int left, int top, int right, int bottom, QColor fill);
    void fill(int left, int top, int right, int bottom, QColor colour);
    // Text with its top at y and x its left edge, centre or right edge; `opaque` fills the
    // text's cell with that colour first.
    void text(int x, int y, const QString& text, const GameFont& font, QColor colour, Align align,
              std::optional<QColor> opaque = std::nullopt);

private:
    void show(const QRect& changed);

    QImage& picture;
    QWidget* shownOn;
};

} // namespace kelvoro
