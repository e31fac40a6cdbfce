/*
 * Routes a menu id to the function that carries it out: ranges and layout items first, then single
 * commands in the switch. An id that matches nothing gives an empty Outcome.
 */
#include "core/menu_command.h"

#include "core/adaptive_play.h"
#include "core/command_ids.h"
#include "core/commands.h"
#include "core/game_state.h"
#include "core/high_scores.h"
#include "core/layout_choice.h"
#include "core/own_key_set.h"

namespace kelvoro {

Outcome chooseCommand(GameState& state, uint16_t id, uint32_t nowMs)
{
    // The level is the distance from cmUserKey, so the level ids must stay consecutive and keep
    // their place after it.
    if (id >= cmLevel1 && id <= cmLevel18)
        return chooseLevel(state, id - cmUserKey);
    const LayoutChoice& chosen = state.settings.layoutChoice;
    // The offset becomes the LayoutId, so both must share one order. Passing chosen.shape keeps
    // the player's shape across layouts.
    if (id >= cmLayoutFirst && id <= cmLayoutLast)
        return chooseKeyboardLayout(state, choiceOf(static_cast<LayoutId>(id - cmLayoutFirst), chosen.shape));
    if (id == cmFollowDesktop)
        return chooseKeyboardLayout(state, {true, {}, chosen.shape});
    if (id == cmShapeAnsi || id == cmShapeIso) {
        // Only the shape changes; the copy leaves the settings as they are until
        // chooseKeyboardLayout records it.
        LayoutChoice withShape = chosen;
        withShape.shape = id == cmShapeIso ? KeyboardShape::Iso : KeyboardShape::Ansi;
        return chooseKeyboardLayout(state, withShape);
    }
    switch (id) {
    case cmUserDefine: return chooseOwnSpeed(state);
    case cmVerySlow:
    case cmSlow:
    case cmModerate:
    case cmFast:
    case cmVeryFast: return chooseSpeed(state, id);
    case cmAdaptive: return chooseAdaptive(state);
    case cmUserKey: return chooseOwnKeySet(state, nowMs);
    case cmSoundOn: return chooseSound(state, true);
    case cmSoundOff: return chooseSound(state, false);
    case cmHighScores: return listHighScores(state, nowMs);
    case cmResetHighScores: return resetHighScores(state, nowMs);
    default: return {};
    }
}

} // namespace kelvoro
