// What adaptive practice shows on the keyboard picture between games: each key in play with the
// gauge of its confidence, and the keys still to come dimmed. During a game the keys are bare.
#pragma once

#include "core/effects.h"

#include <optional>
#include <vector>

namespace kelvoro {

struct GameState;

// The gauges of every key of `layout` that carries a printable character, at `periodMs` between
// targets.
ShowKeyGauges keyGauges(const AdaptivePractice& practice, const LayoutInForce& layout, int periodMs);

// The gauges while they belong on the picture: adaptive play chosen, no game running, the
// keyboard handed to the game, and the practice of the layout on the picture read. Otherwise
// nothing.
std::optional<ShowKeyGauges> dueKeyGauges(const GameState& state);

// Draws the gauges anew when they are due: after the keyboard was drawn bare, or when what they
// show has changed.
void showKeyGaugesWhenDue(const GameState& state, std::vector<Effect>& effects);

// Gives the caps back their bare look when the gauges are on the picture; the state must still be
// the one they were drawn for.
void hideKeyGauges(const GameState& state, std::vector<Effect>& effects);

} // namespace kelvoro
