#include "screens/game_window.h"

#include "core/game_state.h"
#include "core/high_score_table.h"
#include "platform/wait.h"
#include "screens/record_file.h"

namespace kelvoro {

namespace {
constexpr int textCentre = 320;
} // namespace

void GameWindow::showGameOver()
{
    fillArea(QRect(40, 117, 570, 70), Qt::black);
    fillArea(QRect(120, 100, 400, 250), QColor(0, 0, 255));
    fillArea(QRect(125, 105, 390, 240), Qt::black);
    Canvas dc = surface();
    dc.text(textCentre, 150, QStringLiteral("Practice Makes Perfect !"), *mottoFont, QColor(0, 255, 0), Align::Centre);
    dc.text(textCentre, 200, QStringLiteral("Game Over"), *headlineFont, QColor(255, 0, 0), Align::Centre);
    if (!state.play.awaitingName) {
        dc.text(textCentre, 250, QStringLiteral("Press any key to continue"), *textFont, QColor(255, 255, 0),
                Align::Centre);
        state.play.keyReceiver = KeyReceiver::HighScoreList;
    } else {
        // Lets the player see the result before the table takes the screen.
        wait(3000);
    }
    dc.text(accuracyAnchor.x(), accuracyAnchor.y(), QStringLiteral("%1%").arg(state.play.accuracy), *textFont, QColor(0, 255, 0), Align::Right);
    showFigure(levelAnchor, state.play.level);
    showFigure(scoreAnchor, state.play.score);
    // Still the best before this game: the table takes the new score only below.
    showFigure(highScoreAnchor, state.table.scores[0]);
    drawControlPanel(dc, state.play.running, state.play.paused);
    if (state.play.score > state.table.scores[placeCount - 1]) {
        const int16_t place = enterNewScore(state);
        if (place >= 0) {
            startNameEntry(place);
        } else {
            // Other copies of the game have filled the table with better scores meanwhile.
            state.play.awaitingName = false;
            showHighScores();
        }
    }
}

} // namespace kelvoro
