// The blocks the game draws over the keyboard picture: patches restored from the background,
// masked sprites on the keys, and the game screen redrawn after a bonus round.
#pragma once

#include "core/effects.h"
#include "core/key_map.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <cstdint>

namespace kelvoro {

class Canvas;
class GameWindow;

// Copies the block of the background at `at` to the same place on the window.
void restoreBlock(GameWindow& w, Canvas& dc, QPoint at, QSize size);

// Draws a sprite over the background at `at`: the background block into the window's work
// picture, AND the mask, OR the sprite, then the result to the window. The block fits in 80 x 80.
void drawMaskedSprite(GameWindow& w, Canvas& dc, QPoint at, QSize size, const QImage& mask, const QImage& sprite);

// A colour of the game's rules as the canvas takes it.
inline QColor toQColor(Rgb colour)
{
    return {colour.red, colour.green, colour.blue};
}

// What a tick shows of the target at `index`, in its colour: its character in the preview box
// (the space as a filled well, in `wellColour`), the target sprite with the character on its key,
// and the two Shift keys, lit while it needs Shift. The preview box and the key are drawn over
// what is there, so the caller restores them first.
void showPreview(GameWindow& w, Canvas& dc, int index, QColor colour, QColor wellColour);
void showTargetSprite(GameWindow& w, Canvas& dc, QPoint corner, int index, QColor colour);
void showShiftKeys(GameWindow& w, Canvas& dc, bool lit);

// The game screen as the end of a bonus round shows it: background, time-out bar, control panel.
void redrawGameScreen(GameWindow& w, Canvas& dc);

} // namespace kelvoro
