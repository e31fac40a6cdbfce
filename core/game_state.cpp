#include "core/game_state.h"

namespace kelvoro {

void fillDeckForGameStart(GameState& state)
{
    if (state.settings.keySource == KeySource::PredefinedSets)
        fillDeckFromKeySet(state.deck, state.play.layout, state.settings.startLevel);
    else
        state.deck.cardsLeft = state.deck.size;
}

bool drawNextTarget(GameState& state)
{
    const int target = drawTarget(state.deck, state.random);
    if (target < 0)
        return false;
    state.play.target = static_cast<int16_t>(target);
    return true;
}

} // namespace kelvoro
