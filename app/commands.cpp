/*
 * Sends a menu command id to its handler on this window. Level ids share one handler and are
 * caught by a range test before the switch; the others have a case each.
 */
#include "app/test_window.h"

#include "app/menu_ids.h"

namespace kelvoro {

void TTestWindow::Command(uint16_t id)
{
    if (id >= cm_level1 && id <= cm_level18) {
        // The level is the id's distance from cm_user_key, so cm_level1 must directly follow it
        // and the level ids must run without gaps.
        CmLevel(static_cast<int16_t>(id - cm_user_key));
        return;
    }
    switch (id) {
    case cm_user_define: CmUserDefine(); break;
    case cm_about: CmAbout(); break;
    case cm_very_slow: CmVerySlow(); break;
    case cm_slow: CmSlow(); break;
    case cm_moderate: CmModerate(); break;
    case cm_fast: CmFast(); break;
    case cm_very_fast: CmVeryFast(); break;
    case cm_user_key: CmUserKey(); break;
    case cm_help: CmHelp(); break;
    case cm_sound_on: CmSoundOn(); break;
    case cm_sound_off: CmSoundOff(); break;
    case cm_high_scores: CmHighScores(); break;
    case cm_reset_high_scores: CmResetHighScores(); break;
    default: break;
    }
}

} // namespace kelvoro
