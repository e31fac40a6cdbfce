#include "core/game_state.h"

#include <algorithm>

namespace kelvoro {

void fillDeckForGameStart(GameState& state)
{
    state.adaptive.draw.reset();
    switch (state.settings.keySource) {
    case KeySource::PredefinedSets:
        fillDeckFromKeySet(state.deck, state.play.layout, state.settings.startLevel);
        break;
    case KeySource::OwnSet:
        state.deck.cardsLeft = state.deck.size;
        break;
    case KeySource::Adaptive: {
        const auto read = state.adaptive.practices.find(state.play.layout.name());
        // Choosing Adaptive or a layout reads the practice; until its reading is done, the keys
        // it starts with stand in.
        if (read == state.adaptive.practices.end())
            return fillDeckFromKeySet(state.deck, state.play.layout, 1);
        const AdaptivePractice* practice = &read->second;
        // The deck holds the keys in play for what reads it besides the draw: the level's length
        // and the bonus line.
        const std::span<const int> keys = practice->keysInPlay();
        state.deck.size = state.deck.cardsLeft = static_cast<int16_t>(keys.size());
        std::copy(keys.begin(), keys.end(), state.deck.cards);
        state.adaptive.draw.emplace(*practice, state.settings.targetPeriod, state.settings.pinnedKey);
        break;
    }
    }
}

bool drawNextTarget(GameState& state)
{
    // A level or the own key set chosen during an adaptive game leaves the rest of it adaptive.
    const char32_t target = state.adaptive.draw ? state.adaptive.draw->draw(state.random) : drawTarget(state.deck, state.random);
    if (target == 0)
        return false;
    state.play.target = target;
    return true;
}

} // namespace kelvoro
