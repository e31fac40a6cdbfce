// A text style of the game: a face at a character cell height and an average character width.
#pragma once

#include <QFont>

namespace kelvoro {

struct GameFont {
    QFont font;
    int ascent = 0;
    int cellHeight = 0; // ascent + descent, the height of an opaque text cell
};

// "Times New Roman" (Liberation Serif on Linux) sized so that its cell is at most cellHeight
// pixels high and its average lower-case width is averageWidth pixels.
GameFont makeGameFont(int cellHeight, int averageWidth, bool italic);

} // namespace kelvoro
