// The bonus round: a line of 33 characters from the level's keys, typed against a 30-second
// clock that starts with the first character typed right; points for the time left.
#pragma once

#include "core/effects.h"

#include <cstdint>

namespace kelvoro {

struct GameState;

// A level ended at 94 % or better. Without characters to make a line of, the level changes.
Outcome startBonusRound(GameState& state, uint32_t nowMs);

// A character typed while the bonus round has the keyboard.
Outcome typeBonusKey(GameState& state, char32_t character, uint32_t nowMs);

// A beat of the bonus clock, every tenth of a second.
Outcome tickBonusClock(GameState& state, uint32_t nowMs);

// Ends a bonus round as its clock running out does: no points, the game screen again, then the
// level change. Nothing outside a bonus round.
Outcome endBonusRoundWithoutPoints(GameState& state, uint32_t nowMs);

// Ends a bonus round without points or level change: stops its clock, puts the deck saved at its
// start back and, unless another mode has taken the keyboard meanwhile, gives the keyboard back
// to the game. Nothing outside a bonus round. GO and User Key Set end it so.
Outcome abandonBonusRound(GameState& state);

} // namespace kelvoro
