// The level change: counters, level figure, melody, key set and speed, fanfare, next timer; past
// the fastest speed, the typing master's message instead of a timer.
#pragma once

#include "core/effects.h"

namespace kelvoro {

struct GameState;

Outcome advanceLevel(GameState& state);

} // namespace kelvoro
