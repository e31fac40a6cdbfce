// What the start of the program and the player's leaving decide: the title shown once, and the
// pause while another program has the keyboard.
#pragma once

#include "core/effects.h"

namespace kelvoro {

struct GameState;

// The title has had its time on the screen: every later paint shows the game.
Outcome endTitle(GameState& state);

// Another program has taken the keyboard. Only while the targets come (`targetsComing`, their
// timer running) can the bar run out, so only then does the game pause, as PAUSE pauses it; the
// countdown, the bonus round and the name entry keep their own rules, and a paused game stays
// paused.
Outcome loseKeyboard(GameState& state, bool targetsComing, uint32_t nowMs);

} // namespace kelvoro
