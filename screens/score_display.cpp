/*
 * Draws a number at an anchor on the window's surface; `textFont` must be set.
 */
#include "screens/game_window.h"

#include "screens/paint.h"

namespace kelvoro {

void GameWindow::showFigure(QPoint anchor, int32_t value)
{
    Canvas dc = surface();
    drawFigure(dc, *textFont, anchor, value);
}

} // namespace kelvoro
