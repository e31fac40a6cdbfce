// The blocks the game draws over the keyboard picture: patches restored from the background,
// masked sprites on the keys, and the game screen redrawn after a bonus round.
#pragma once

#include "core/keyboard_layouts.h"

#include <QColor>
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

// The target's colour cycle: the colour a phase draws in (yellow, cyan, then green), the phase
// after it, and the colour the target now shown was drawn in.
QColor targetColour(int16_t phase);
int16_t nextColourPhase(int16_t phase);
QColor shownTargetColour(int16_t phase);

// What a tick shows of the target at `index`, in its colour: its character in the preview box
// (the space as a filled well, in `wellColour`), the target sprite with the character on its key,
// and the two Shift keys, lit while it needs Shift. The preview box and the key are drawn over
// what is there, so the caller restores them first.
void showPreview(GameWindow& w, Canvas& dc, int index, QColor colour, QColor wellColour);
void showTargetSprite(GameWindow& w, Canvas& dc, QImage& scratch, int index, QColor colour);
void showShiftKeys(GameWindow& w, Canvas& dc, bool lit);

// The game screen as the end of a bonus round shows it: background, time-out bar, control panel.
void redrawGameScreen(GameWindow& w, Canvas& dc);

// The blank 80 x 80 work picture that a tick or a keystroke creates for its sprites, at the
// window's device pixel ratio.
std::unique_ptr<QImage> newScratchBitmap(qreal ratio);

} // namespace kelvoro
