// Ending a game: stopping it, and what every ending does to its record: the game in progress
// goes to the history of games once, when it saw a keystroke.
#pragma once

#include "core/effects.h"
#include "core/finished_game.h"

#include <cstdint>
#include <vector>

namespace kelvoro {

struct GameState;

// Stops a running or paused game for good, bonus round included: the timers stop, the deck
// the bonus line replaced is put back, GO is up again.
Outcome stopGame(GameState& state);

void finishRecordedGame(GameState& state, GameEnding ending, uint32_t nowMs, std::vector<Effect>& effects);

} // namespace kelvoro
