// Judging a typed character during a game: right or wrong, with its sprite, points, phrase and
// accuracy, and the level's end when the deck has been typed well enough.
#pragma once

#include "core/effects.h"

#include <cstdint>

namespace kelvoro {

struct GameState;

// A character typed while the game has the keyboard; nothing while no game runs or it is paused.
Outcome judgeKeystroke(GameState& state, char32_t character, uint32_t nowMs);

} // namespace kelvoro
