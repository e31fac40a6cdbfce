#include "screens/game_window.h"

#include "core/scoring.h"
#include "platform/wait.h"
#include "screens/paint.h"

namespace kelvoro {

void GameWindow::WriteScore(uint16_t x, uint16_t y, int32_t value)
{
    Canvas dc = surface();
    drawFigure(dc, *textFont, QPoint(x, y), value);
}

void GameWindow::addscore(int32_t finalscore)
{
    for (int64_t n = state.play.shownScore; n <= finalscore; n += scoreunit) {
        WriteScore(scoreAnchor.x(), scoreAnchor.y(), static_cast<int32_t>(n));
        wait(100);
    }
}

} // namespace kelvoro
