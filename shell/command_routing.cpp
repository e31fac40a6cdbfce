#include "shell/command_routing.h"

#include "core/command_ids.h"
#include "screens/game_window.h"

namespace kelvoro {

void routeCommand(GameWindow& window, uint16_t id)
{
    // A command chosen before the title's first paint still finds the game's pictures loaded.
    window.finishStart();
    if (id >= cm_level1 && id <= cm_level18) {
        window.CmLevel(static_cast<int16_t>(id - cm_user_key));
        return;
    }
    if (id >= cm_layout_first && id <= cm_layout_last) {
        window.CmKeyboardLayout(static_cast<LayoutId>(id - cm_layout_first));
        return;
    }
    switch (id) {
    case cm_user_define: window.CmUserDefine(); break;
    case cm_about: window.CmAbout(); break;
    case cm_very_slow: window.CmVerySlow(); break;
    case cm_slow: window.CmSlow(); break;
    case cm_moderate: window.CmModerate(); break;
    case cm_fast: window.CmFast(); break;
    case cm_very_fast: window.CmVeryFast(); break;
    case cm_user_key: window.CmUserKey(); break;
    case cm_help: window.CmHelp(); break;
    case cm_sound_on: window.CmSoundOn(); break;
    case cm_sound_off: window.CmSoundOff(); break;
    case cm_high_scores: window.CmHighScores(); break;
    case cm_reset_high_scores: window.CmResetHighScores(); break;
    case cm_statistics: window.CmStatistics(); break;
    default: break;
    }
}

} // namespace kelvoro
