// The game's side of the history: the game in progress is handed over once, when it ends.
#include "screens/game_window.h"

#include "core/game_history.h"
#include "platform/services.h"

namespace kelvoro {

void GameWindow::endRecordedGame(GameEnding ending)
{
    const std::optional<FinishedGame> game =
        state.recording.finish(ending, state.play.score, state.play.level, platform().clock->tickCount());
    if (game && platform().history)
        platform().history->save(*game);
}

} // namespace kelvoro
