// The target tick: the next target on its key, the time-out gauge one step lower, and the game
// over when the gauge has run out.
#pragma once

#include "core/effects.h"

#include <cstdint>

namespace kelvoro {

struct GameState;

// A beat of the target timer; nothing while no game runs or it is paused.
Outcome tickTarget(GameState& state, uint32_t nowMs);

} // namespace kelvoro
