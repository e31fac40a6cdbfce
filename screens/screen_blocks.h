// The blocks the game draws over the keyboard picture: patches restored from the background,
// masked sprites on the keys, and the game screen redrawn after a bonus round.
#pragma once

#include "core/keyboard_layouts.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <cstdint>
#include <memory>

namespace kelvoro {

class Canvas;
class GameWindow;

// Top-left corner of the sprite on the key of a character index that hasKey(), on a layout.
QPoint keySpriteCorner(LayoutId layout, int index);

// Copies the block of the background at `at` to the same place on the window.
void restoreBlock(GameWindow& w, Canvas& dc, QPoint at, QSize size);

// Draws a sprite over the background at `at`: the background block into `scratch`, AND the mask,
// OR the sprite, then the result to the window. `scratch` must hold the block (80 x 80 does).
void drawMaskedSprite(GameWindow& w, Canvas& dc, QImage& scratch, QPoint at, QSize size, const QImage& mask,
                      const QImage& sprite);

// The game screen as the end of a bonus round shows it: background, time-out bar, control panel.
void redrawGameScreen(GameWindow& w, Canvas& dc);

// The blank 80 x 80 work picture that a tick or a keystroke creates for its sprites.
std::unique_ptr<QImage> newScratchBitmap();

} // namespace kelvoro
