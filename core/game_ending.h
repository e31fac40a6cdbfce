// What every ending of a game does to its record: the game in progress goes to the history of
// games once, when it saw a keystroke.
#pragma once

#include "core/effects.h"
#include "core/finished_game.h"

#include <cstdint>
#include <vector>

namespace kelvoro {

struct GameState;

void finishRecordedGame(GameState& state, GameEnding ending, uint32_t nowMs, std::vector<Effect>& effects);

} // namespace kelvoro
