#include "core/game_ending.h"

#include "core/game_state.h"

namespace kelvoro {

void finishRecordedGame(GameState& state, GameEnding ending, uint32_t nowMs, std::vector<Effect>& effects)
{
    if (std::optional<FinishedGame> game = state.recording.finish(ending, state.play.score, state.play.level, nowMs))
        effects.push_back(KeepFinishedGame{std::make_shared<const FinishedGame>(std::move(*game))});
}

} // namespace kelvoro
