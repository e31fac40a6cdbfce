/*
 * Stops play and passes a finished game's record to practice and then to the history.
 */
#include "core/game_ending.h"

#include "core/adaptive_play.h"
#include "core/bonus_round.h"
#include "core/game_state.h"
#include "core/game_timers.h"

namespace kelvoro {

Outcome stopGame(GameState& state)
{
    Outcome outcome = abandonBonusRound(state);
    // Tested before the flag is cleared, so a game that is not running queues no StopTimer.
    if (state.play.running)
        outcome.effects.push_back(StopTimer{targetTimer});
    state.play.running = false;
    state.play.paused = false;
    return outcome;
}

void finishRecordedGame(GameState& state, GameEnding ending, uint32_t nowMs, std::vector<Effect>& effects)
{
    if (std::optional<FinishedGame> game = state.recording.finish(ending, state.play.score, state.play.level, nowMs)) {
        // Practice reads the game first because the next line moves it away.
        teachPractice(state, *game);
        effects.push_back(KeepFinishedGame{std::make_shared<const FinishedGame>(std::move(*game))});
    }
}

} // namespace kelvoro
