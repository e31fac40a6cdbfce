// Drawing a whole picture on a surface.
#pragma once

#include "platform/canvas.h"

#include <QImage>
#include <cstdint>

namespace kelvoro {

struct GameFont;
struct GameState;
struct ScreenArt;

// A picture of the window's size at a device pixel ratio, all one colour.
QImage blankPicture(qreal ratio, QColor colour);

// The time-out bar for a gauge of 0..5: the strip blacked out from the left, 100 pixels more for
// each step lost. A full gauge (6) shows the strip's six marks.
void drawTimeoutBar(Canvas& dc, int16_t gauge);

// A number (the score, the level, the best score) on an opaque black field, ending at `anchor`.
void drawFigure(Canvas& dc, const GameFont& font, QPoint anchor, int32_t value);

// The accuracy in percent on its black field, ending at its anchor.
void drawAccuracy(Canvas& dc, const GameFont& font, int16_t percent);

// The whole game screen as the game stands: the keyboard, and unless the game is over the bar,
// the control panel, the score, the level and the accuracy.
void drawGameScreen(const ScreenArt& art, Canvas& dc, const GameState& state);

} // namespace kelvoro
