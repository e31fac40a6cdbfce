// GO: a new game from the chosen speed and level, its countdown of three lamps, the first timer.
#pragma once

#include "core/effects.h"

#include <cstdint>

namespace kelvoro {

struct GameState;

Outcome startGame(GameState& state, uint32_t nowMs);

} // namespace kelvoro
