// Performs what a rule returned, in order, inside the event that asked for it: drawing through
// the painters, phrases, timers and the history at once, and each continuation with the clock
// as it reads once the effect before it is done.
#pragma once

#include "core/effects.h"

namespace kelvoro {

class GameWindow;

void perform(GameWindow& w, Outcome outcome);

} // namespace kelvoro
