// A game pauses when the player's keyboard goes to another program, so that the time-out bar
// cannot run out while the player is away; PAUSE (or F3) resumes it.
#include "screens/game_window.h"

#include "core/game_start_up.h"
#include "platform/services.h"
#include "screens/effect_runner.h"

namespace kelvoro {

void GameWindow::keyboardLost()
{
    perform(*this, loseKeyboard(state, platform().timers->isRunning(targetTimer), platform().clock->tickCount()));
}

} // namespace kelvoro
