// Performs what a rule returned, in order, inside the event that asked for it: drawing through
// the painters, phrases, timers and the history at once, and each continuation with the clock
// as it reads once the effect before it is done. It holds the game state its owner gives it and
// is the one way into the rules from the screens: a rule is handed the state only through it.
#pragma once

#include "core/effects.h"
#include "platform/services.h"

#include <utility>

namespace kelvoro {

class Canvas;
class GameWindow;

class EffectRunner {
public:
    EffectRunner(GameState& state, GameWindow& window);

    void perform(Outcome outcome);
    // Has `rule` decide from the state and the clock as it reads now, and performs its outcome.
    template <typename Rule>
    void decide(Rule&& rule)
    {
        perform(std::forward<Rule>(rule)(gameState, platform().clock->tickCount()));
    }
    const GameState& state() const { return gameState; }
    GameWindow& window() { return gameWindow; }

private:
    void performOne(Canvas& dc, const Effect& effect);

    GameState& gameState;
    GameWindow& gameWindow;
};

} // namespace kelvoro
