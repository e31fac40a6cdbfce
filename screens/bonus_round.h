// The bonus round's way out when something else interrupts it.
#pragma once

namespace kelvoro {

class GameWindow;
struct GameState;

// Ends a bonus round without points or level change: stops its clock, puts the deck saved at its
// start back and, unless another mode has taken the keyboard meanwhile, gives the keyboard back
// to the game. Does nothing outside a bonus round. GO and User Key Set call it.
void abandonBonusRound(GameState& state);

// Ends a bonus round as its clock running out does: no points, the game screen again, then the
// level change. Does nothing outside a bonus round.
void endBonusRoundWithoutPoints(GameWindow& window);

} // namespace kelvoro
