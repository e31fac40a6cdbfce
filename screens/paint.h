// Drawing a whole picture on a surface.
#pragma once

#include "platform/canvas.h"

#include <QImage>
#include <cstdint>

namespace kelvoro {

struct GameFont;

// The time-out bar for a gauge of 0..5: the strip blacked out from the left, 100 pixels more for
// each step lost. A full gauge (6) shows the strip's six marks.
void drawTimeoutBar(Canvas& dc, int16_t gauge);

// A number (the score, the level, the best score) on an opaque black field, ending at `anchor`.
void drawFigure(Canvas& dc, const GameFont& font, QPoint anchor, int32_t value);

// The accuracy in percent on its black field, ending at its anchor.
void drawAccuracy(Canvas& dc, const GameFont& font, int16_t percent);

} // namespace kelvoro
