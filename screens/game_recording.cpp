// The game's side of the history: the game in progress is handed over once, when it ends.
#include "screens/game_window.h"

#include "core/game_ending.h"
#include "platform/services.h"
#include "screens/effect_runner.h"

namespace kelvoro {

void GameWindow::endRecordedGame(GameEnding ending)
{
    Outcome outcome;
    finishRecordedGame(state, ending, platform().clock->tickCount(), outcome.effects);
    perform(*this, std::move(outcome));
}

} // namespace kelvoro
