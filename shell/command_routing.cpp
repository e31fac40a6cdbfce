#include "shell/command_routing.h"

#include "core/command_ids.h"
#include "core/commands.h"
#include "core/game_state.h"
#include "core/high_scores.h"
#include "core/own_key_set.h"
#include "platform/services.h"
#include "screens/effect_runner.h"
#include "screens/game_window.h"

namespace kelvoro {

void routeCommand(GameWindow& window, uint16_t id)
{
    // A command chosen before the title's first paint still finds the game's pictures loaded.
    window.finishStart();
    GameState& state = window.state;
    if (id >= cmLevel1 && id <= cmLevel18) {
        perform(window, chooseLevel(state, id - cmUserKey));
        return;
    }
    if (id >= cmLayoutFirst && id <= cmLayoutLast) {
        perform(window, chooseKeyboardLayout(state, static_cast<LayoutId>(id - cmLayoutFirst)));
        return;
    }
    switch (id) {
    case cmUserDefine: perform(window, chooseOwnSpeed(state)); break;
    case cmAbout: window.showAbout(); break;
    case cmVerySlow:
    case cmSlow:
    case cmModerate:
    case cmFast:
    case cmVeryFast: perform(window, chooseSpeed(state, id)); break;
    case cmUserKey: perform(window, chooseOwnKeySet(state, platform().clock->tickCount())); break;
    case cmHelp: platform().dialogs->showHelp(); break;
    case cmSoundOn: perform(window, chooseSound(state, true)); break;
    case cmSoundOff: perform(window, chooseSound(state, false)); break;
    case cmHighScores: perform(window, listHighScores(state, platform().clock->tickCount())); break;
    case cmResetHighScores: perform(window, resetHighScores(state, platform().clock->tickCount())); break;
    case cmStatistics: window.showStatistics(); break;
    default: break;
    }
}

} // namespace kelvoro
