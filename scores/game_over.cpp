#include "app/test_window.h"

#include "game/game_state.h"
#include "game/wait.h"
#include "scores/highscores.h"

namespace kelvoro {

namespace {
constexpr int text_centre = 320;
} // namespace

void TTestWindow::PaintGameOver()
{
    PaintRect(40, 117, 610, 187, 0, 0, 0);
    PaintRect(120, 100, 520, 350, 0, 0, 255);
    PaintRect(125, 105, 515, 345, 0, 0, 0);
    Canvas dc = surface();
    dc.text(text_centre, 150, QStringLiteral("Practice Makes Perfect !"), *font3, QColor(0, 255, 0), Align::Centre);
    dc.text(text_centre, 200, QStringLiteral("Game Over"), *font4, QColor(255, 0, 0), Align::Centre);
    if (new_record == 0) {
        dc.text(text_centre, 250, QStringLiteral("Press any key to continue"), *font2, QColor(255, 255, 0),
                Align::Centre);
        keymode = 4;
    } else {
        // Lets the player see the result before the table takes the screen.
        wait(3000);
    }
    dc.text(accurcy_x, accurcy_y, QStringLiteral("%1%").arg(accurcy), *font2, QColor(0, 255, 0), Align::Right);
    WriteScore(level_x, level_y, level);
    WriteScore(score_x, score_y, score);
    // Still the best before this game: the table takes the new score only below.
    WriteScore(highscore_x, highscore_y, highscores[0]);
    DrawCP(dc, Is_ready, Is_paused);
    if (score > highscores[place_count - 1])
        start_name_entry(insert_score());
}

} // namespace kelvoro
