// Drawing a whole picture on a surface.
#pragma once

#include "ui/canvas.h"

#include <QImage>
#include <cstdint>

namespace kelvoro {

// Draws the whole `bitmap` with its top-left corner at (x, y), in copy mode.
void DrawBMP(Canvas& dc, int16_t x, int16_t y, const QImage& bitmap);

} // namespace kelvoro
