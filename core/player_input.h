// What the player and the clock did, as the window hands it on: a typed character goes to the
// one receiver the state names, a timer's tick to the rule of that timer.
#pragma once

#include "core/effects.h"

#include <cstdint>
#include <functional>

namespace kelvoro {

struct GameState;

// A character the keyboard or the input method delivered. `draws` tells whether the game's fonts
// have a character, for the receivers that take any character they draw (a high-score name); an
// empty one asks no font.
Outcome typeKey(GameState& state, char32_t key, uint32_t nowMs, const std::function<bool(char32_t)>& draws = {});

// A tick of one of the game's timers (core/game_timers.h); any other id does nothing.
Outcome tick(GameState& state, uint16_t timerId, uint32_t nowMs);

} // namespace kelvoro
