// A text style of the game: a face at a character cell height and an average character width.
#pragma once

#include <QFont>

namespace kelvoro {

// Its measures are in the device pixels of the pictures it is made for.
struct GameFont {
    QFont font;
    int ascent = 0;
    int cellHeight = 0; // ascent + descent, the height of an opaque text cell
};

// "Times New Roman" (Liberation Serif on Linux) sized so that its cell is at most cellHeight
// units high and its average lower-case width is averageWidth units, for pictures of the given
// device pixel ratio: at 2 the face is chosen at twice the pixel size, not enlarged.
GameFont makeGameFont(int cellHeight, int averageWidth, bool italic, qreal ratio = 1);

} // namespace kelvoro
