// User Key Set: the player types the characters to practise, echoed above the keyboard; Enter
// or the 95th character closes the entry, and the set is the deck from then on. A character is
// taken when the keyboard in force types it.
#pragma once

#include "core/effects.h"

#include <cstdint>
#include <vector>

namespace kelvoro {

struct GameState;

// Typing a set and playing at the same time cannot work (the keys go to the entry while the
// bar runs down), so the entry ends a game in progress, as ABORT would.
Outcome chooseOwnKeySet(GameState& state, uint32_t nowMs);

// A character typed into the entry. Enter before any character keeps the previous set, and
// says so.
Outcome typeOwnKey(GameState& state, char32_t character);

// The Statistics window's weak keys made the player's own key set, exactly as typing them into
// User Key Set would.
Outcome practiseKeys(GameState& state, const std::vector<int>& codes, uint32_t nowMs);

} // namespace kelvoro
