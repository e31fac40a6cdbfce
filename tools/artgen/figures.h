// The three sprite figures that the game lays over keys, and their sprite/mask pairs.
#pragma once

#include <QImage>

namespace artgen {

// Figures with coverage in alpha, drawn for the key sprite corner at the scale.
QImage targetFigure(int scale);  // 40 x 50, dark so that the game's bright glyph reads on it
QImage rightFigure(int scale);   // 40 x 50
QImage wrongFigure(int scale);   // 40 x 40

// The sprite: the figure where it covers, exactly black where the background shows.
// Soft edges are blended with the keyboard body, which is what lies around a cap.
QImage spriteOf(const QImage &figure);

// The mask: black on the figure, white where the background shows.
QImage maskOf(const QImage &figure);

}  // namespace artgen
