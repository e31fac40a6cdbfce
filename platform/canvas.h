// Drawing on a picture: block copies, boxes, ellipses, fills and text. A canvas on the game
// window's picture shows every change on the screen at once, before the next call.
// Every coordinate is in the game's 640 x 450 units; a picture whose device pixel ratio is r has
// r x r pixels for each of them, and the canvas draws on those pixels.
// An 8-bit picture stays 8-bit while it is given only colours of its own table (block copies of
// pictures with the same table, fills, boxes and text in those colours): a quarter of the memory
// for the same pixels. Anything else turns it into a 32-bit picture of the same colours first. A
// picture covered whole by an 8-bit one becomes an 8-bit copy of it.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

class QPainter;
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
    // The source has the picture's device pixel ratio, so the pixels meet one to one.
    void copyBlock(int x, int y, int w, int h, const QImage& source, int sx, int sy,
                   BlockMode mode = BlockMode::Copy);
    // The whole picture with its top-left corner at (x, y).
    void drawPicture(int x, int y, const QImage& source);
    // Boxes and ellipses cover left <= x < right, top <= y < bottom, outlined one unit black.
    void box(int left, int top, int right, int bottom, QColor fill);
    void ellipse(int left, int top, int right, int bottom, QColor fill);
    void fill(int left, int top, int right, int bottom, QColor colour);
    // A fill with corners rounded by `radius` units and smooth edges, blended by the colour's
    // alpha: a veil over a rounded shape such as a key cap.
    void roundedFill(int left, int top, int right, int bottom, qreal radius, QColor colour);
    // Text with its top at y and x its left edge, centre or right edge; `opaque` fills the
    // text's cell with that colour first. The font must be made for the picture's ratio.
    void text(int x, int y, const QString& text, const GameFont& font, QColor colour, Align align,
              std::optional<QColor> opaque = std::nullopt);

private:
    // Has `draw` paint the picture's pixels one to one, of which it changes only those in `area`.
    void paintOn(const QRect& area, const std::function<void(QPainter&)>& draw);
    // The index of an opaque colour in an 8-bit picture's table; nothing for a 32-bit picture.
    std::optional<uchar> tableIndex(QColor colour) const;
    // Sets the device pixels of an 8-bit picture's area, clipped to it, to one index.
    void setIndices(const QRect& area, uchar index);
    // Copies 8-bit pixels as they are, where both pictures have the same colour table.
    bool copyIndices(const QRect& block, const QImage& source, QPoint from);
    // Copies an 8-bit source onto 32-bit pixels through its colour table, as a conversion would.
    bool lookUpIndices(const QRect& block, const QImage& source, QPoint from);
    // The device pixels of a rectangle in game units, edges rounded.
    QRect toDevice(const QRect& area) const;
    // Shows the changed device pixels, given in game units rounded outwards.
    void showDevice(const QRect& changed);
    void show(const QRect& changed);

    QImage& picture;
    QWidget* shownOn;
};

} // namespace kelvoro
