// The level change: counters, level figure, melody, key set and speed, fanfare, next timer.
#include "app/test_window.h"

#include "game/game_state.h"
#include "keyboard/deck.h"
#include "sound/tone_player.h"
#include "ui/platform.h"

namespace kelvoro {

namespace {
constexpr int16_t last_predefined_level = 18;
constexpr int16_t speed_step = 100; // ms taken off timeout per level beyond the key sets
} // namespace

void TTestWindow::changelevel()
{
    Timers& gameTimers = *platform().timers;
    gameTimers.stop(target_timer);
    hit_wrong = 0;
    hit_right = 0;
    level = level + 1;
    oldscore = score;
    accurcy = 0;
    WriteScore(level_x, level_y, level);
    song();

    if (playmode == 1) {
        if (level <= last_predefined_level && timeout > speed_step) {
            fillDeckFromRow(level - 1);
        } else {
            fillDeckFromRow(last_predefined_level - 1);
            timeout = timeout - speed_step;
        }
    } else if (playmode == 2) {
        timeout = timeout - speed_step;
        if (Is_bonus != 0) {
            // The player's own set, not the bonus line, supplies the next level.
            putSavedDeckBack();
            Is_bonus = 0;
        }
        dyn = numshowkey;
    }

    if (soundmode != 0)
        music_changelevel();

    if (timeout >= speed_step)
        gameTimers.start(target_timer, timeout);
    else
        platform().dialogs->messageBox(QStringLiteral("Now, you are the typing master!"), QStringLiteral("My Good!"));
}

} // namespace kelvoro
