#include "app/test_window.h"

#include "game/game_state.h"
#include "game/wait.h"

namespace kelvoro {

void TTestWindow::WriteScore(uint16_t x, uint16_t y, int32_t value)
{
    // Opaque black behind at least five characters covers whatever number stood there before.
    surface().text(x, y, QString::asprintf("%5d", value), *font2, QColor(0, 255, 255), Align::Right,
                   QColor(Qt::black));
}

void TTestWindow::addscore(int32_t finalscore)
{
    for (int64_t n = oldscore; n <= finalscore; n += scoreunit) {
        WriteScore(score_x, score_y, static_cast<int32_t>(n));
        wait(100);
    }
}

} // namespace kelvoro
