#include "screens/game_window.h"

#include "core/game_state.h"
#include "core/high_score_table.h"
#include "platform/wait.h"

namespace kelvoro {

namespace {
constexpr int text_centre = 320;
} // namespace

void GameWindow::PaintGameOver()
{
    PaintRect(40, 117, 610, 187, 0, 0, 0);
    PaintRect(120, 100, 520, 350, 0, 0, 255);
    PaintRect(125, 105, 515, 345, 0, 0, 0);
    Canvas dc = surface();
    dc.text(text_centre, 150, QStringLiteral("Practice Makes Perfect !"), *mottoFont, QColor(0, 255, 0), Align::Centre);
    dc.text(text_centre, 200, QStringLiteral("Game Over"), *headlineFont, QColor(255, 0, 0), Align::Centre);
    if (!state.play.awaitingName) {
        dc.text(text_centre, 250, QStringLiteral("Press any key to continue"), *textFont, QColor(255, 255, 0),
                Align::Centre);
        state.play.keyReceiver = KeyReceiver::HighScoreList;
    } else {
        // Lets the player see the result before the table takes the screen.
        wait(3000);
    }
    dc.text(accuracyAnchor.x(), accuracyAnchor.y(), QStringLiteral("%1%").arg(state.play.accuracy), *textFont, QColor(0, 255, 0), Align::Right);
    WriteScore(levelAnchor.x(), levelAnchor.y(), state.play.level);
    WriteScore(scoreAnchor.x(), scoreAnchor.y(), state.play.score);
    // Still the best before this game: the table takes the new score only below.
    WriteScore(highScoreAnchor.x(), highScoreAnchor.y(), state.table.scores[0]);
    DrawCP(dc, state.play.running, state.play.paused);
    if (state.play.score > state.table.scores[place_count - 1]) {
        const int16_t place = insert_score();
        if (place >= 0) {
            start_name_entry(place);
        } else {
            // Other copies of the game have filled the table with better scores meanwhile.
            state.play.awaitingName = false;
            ListHighscore();
        }
    }
}

} // namespace kelvoro
