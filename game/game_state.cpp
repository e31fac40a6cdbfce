/*
 * Holds the variables through which key handling, mouse handling and timer ticks pass results to
 * each other, and resets them together. A value left by one event steers the next, so a new
 * variable also needs its start value here.
 */
#include "game/game_state.h"

namespace kelvoro {

uint16_t keymode, playmode, soundmode, Is_ready, Is_paused, Is_gameover, Is_aborted, Is_bonus, juststart, Is_right;
int16_t timeout, chosen_speed;
uint16_t current_check_speed, current_check_level;
int16_t startlevel, level, targetkey, oldtargetkey, target_appear, oldkey, carret, colorswitch;
int32_t score, oldscore;
int16_t hit_right, hit_wrong, accurcy, new_record;
int16_t timer3count, thiskey, focus, index, focus_left, focus_top, colorcount;

void setGameStartValues()
{
    keymode = 1;
    playmode = 1;
    soundmode = 1;
    Is_ready = 0;
    Is_paused = 0;
    // Counts as over before any game, so keyin_game and the target tick return at once until
    // playgame clears it.
    Is_gameover = 1;
    Is_aborted = 0;
    Is_bonus = 0;
    juststart = 1;
    Is_right = 0;

    timeout = 1000;
    chosen_speed = 1000;
    current_check_speed = 105;
    current_check_level = 109;

    startlevel = 1;
    level = 0;
    targetkey = oldtargetkey = target_appear = oldkey = carret = colorswitch = 0;

    score = oldscore = 0;
    hit_right = hit_wrong = accurcy = new_record = 0;

    timer3count = thiskey = focus = index = focus_left = focus_top = colorcount = 0;
}

} // namespace kelvoro
