// High Scores, Statistics: the history of games in a window beside the game, and its button
// that practises the weakest keys through the User Key Set entry.
#pragma once

namespace kelvoro {

class EffectRunner;

// Nothing without a history of games or before the game's pictures are loaded.
void showStatistics(EffectRunner& runner);

} // namespace kelvoro
