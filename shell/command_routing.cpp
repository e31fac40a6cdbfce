#include "shell/command_routing.h"

#include "core/command_ids.h"
#include "screens/game_window.h"

namespace kelvoro {

void routeCommand(GameWindow& window, uint16_t id)
{
    // A command chosen before the title's first paint still finds the game's pictures loaded.
    window.finishStart();
    if (id >= cmLevel1 && id <= cmLevel18) {
        window.chooseLevel(id - cmUserKey);
        return;
    }
    if (id >= cmLayoutFirst && id <= cmLayoutLast) {
        window.chooseKeyboardLayout(static_cast<LayoutId>(id - cmLayoutFirst));
        return;
    }
    switch (id) {
    case cmUserDefine: window.chooseOwnSpeed(); break;
    case cmAbout: window.showAbout(); break;
    case cmVerySlow: window.chooseSpeed(cmVerySlow); break;
    case cmSlow: window.chooseSpeed(cmSlow); break;
    case cmModerate: window.chooseSpeed(cmModerate); break;
    case cmFast: window.chooseSpeed(cmFast); break;
    case cmVeryFast: window.chooseSpeed(cmVeryFast); break;
    case cmUserKey: window.chooseOwnKeySet(); break;
    case cmHelp: window.showHelpPages(); break;
    case cmSoundOn: window.chooseSound(true); break;
    case cmSoundOff: window.chooseSound(false); break;
    case cmHighScores: window.listHighScores(); break;
    case cmResetHighScores: window.resetHighScores(); break;
    case cmStatistics: window.showStatistics(); break;
    default: break;
    }
}

} // namespace kelvoro
