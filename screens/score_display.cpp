#include "screens/game_window.h"

#include "core/scoring.h"
#include "platform/wait.h"

namespace kelvoro {

void GameWindow::WriteScore(uint16_t x, uint16_t y, int32_t value)
{
    // Opaque black behind at least five characters covers whatever number stood there before.
    surface().text(x, y, QString::asprintf("%5d", value), *textFont, QColor(0, 255, 255), Align::Right,
                   QColor(Qt::black));
}

void GameWindow::addscore(int32_t finalscore)
{
    for (int64_t n = state.play.shownScore; n <= finalscore; n += scoreunit) {
        WriteScore(scoreAnchor.x(), scoreAnchor.y(), static_cast<int32_t>(n));
        wait(100);
    }
}

} // namespace kelvoro
