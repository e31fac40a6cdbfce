// A game pauses when the player's keyboard goes to another program, so that the time-out bar
// cannot run out while the player is away; PAUSE (or F3) resumes it.
#include "screens/game_window.h"

#include "core/game_state.h"
#include "core/geometry.h"
#include "platform/services.h"

namespace kelvoro {

void GameWindow::keyboardLost()
{
    // Only while the targets come, the one time the bar can run out. The countdown, the bonus
    // round and the name entry keep their own rules, and a paused game stays paused.
    if (!platform().timers->isRunning(targetTimer))
        return;
    click(pausePress);
}

} // namespace kelvoro
