/*
 * Ends the title and turns a lost keyboard into a press on PAUSE.
 */
#include "core/game_start_up.h"

#include "core/buttons.h"
#include "core/command_ids.h"
#include "core/game_state.h"
#include "core/geometry.h"

namespace kelvoro {

Outcome endTitle(GameState& state)
{
    state.play.titlePending = false;
    return {};
}

Outcome loseKeyboard(GameState& state, bool targetsComing, uint32_t nowMs)
{
    if (!targetsComing)
        return {};
    // pausePress is the centre of pauseClick, (34, 377), strictly inside it.
    return click(state, pausePress, nowMs);
}

} // namespace kelvoro
