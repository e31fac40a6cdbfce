// The bonus round's way out when something else interrupts it.
#pragma once

namespace kelvoro {

// Ends a bonus round without points or level change: stops its clock, puts the deck saved at its
// start back and, unless another mode has taken the keyboard meanwhile, gives the keyboard back
// to the game. Does nothing outside a bonus round. GO calls it before the new game starts.
void abandonBonusRound();

} // namespace kelvoro
