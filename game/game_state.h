// The program-wide state of a game and the settings chosen from the menu.
#pragma once

#include <cstdint>

namespace kelvoro {

// Modes and flags. Flags hold only 0 and 1.
extern uint16_t keymode;      // receiver of typed characters: 1 game, 2 own key set entry, 3 bonus round, 4 high-score list
extern uint16_t playmode;     // 1 predefined key sets, 2 the player's own set
extern uint16_t soundmode;    // 1 while tunes are played
extern uint16_t Is_ready;     // a game is running or paused; also selects the GO picture
extern uint16_t Is_paused;    // also selects the PAUSE picture
extern uint16_t Is_gameover;  // before the first game and after the bar ran out; ABORT does not set it
extern uint16_t Is_aborted;
extern uint16_t Is_bonus;     // a bonus round is on; ABORT and PAUSE are ignored meanwhile
extern uint16_t juststart;    // the title screen has not been shown yet
extern uint16_t Is_right;     // set by a right keystroke and cleared before its judging returns

// Speed and menu state.
extern int16_t timeout;                 // period of timer 1 in ms; a game may lower it level by level
extern int16_t chosen_speed;            // the speed the Speed menu shows, or the delay last typed in
                                        // User Define: every game starts at it, however the last one ended
extern uint16_t current_check_speed;    // menu id of the checked speed item, 103..107
extern uint16_t current_check_level;    // menu id of the checked level item, 109..126

// Level and target.
extern int16_t startlevel;     // level 1..18 at which the next game starts
extern int16_t level;          // level of the running (or last) game; no upper bound
extern int16_t targetkey;      // character index (code - key_offset) of the current target
extern int16_t oldtargetkey;   // character index of the target the next tick erases
extern int16_t target_appear;  // the current target may still be typed right
extern int16_t oldkey;         // character index of the last judged keystroke; its sprite is erased next
extern int16_t carret;         // time-out gauge: 6 at start, game over below 0
extern int16_t colorswitch;    // phase 1..3 of the target character's colour cycle

// Score.
extern int32_t score;       // may be negative
extern int32_t oldscore;    // where the next count-up of the score display starts
extern int16_t hit_right;   // right keystrokes in the current level
extern int16_t hit_wrong;   // wrong keystrokes in the current level
extern int16_t accurcy;     // accuracy of the current level, 0..100
extern int16_t new_record;  // the finished game's score awaits its holder's name

// Bonus round and name entry.
extern int16_t timer3count;  // bonus clock in tenths of a second
extern int16_t thiskey;      // bonus characters typed right, 0..33
extern int16_t focus;        // place 0..9 whose name is being typed
extern int16_t index;        // characters typed into that name, 0..10
extern int16_t focus_left;   // centre x of the name cursor cell
extern int16_t focus_top;    // top y of the name cursor cell
extern int16_t colorcount;   // blink counter of the name cursor

// Fixed places and scoring constants.
inline constexpr int16_t go_block_left = 8, go_block_top = 303, go_block_right = 60, go_block_buttom = 324;
inline constexpr int16_t abort_block_left = 7, abort_block_top = 335, abort_block_right = 59, abort_block_buttom = 355;
inline constexpr int16_t pause_block_left = 8, pause_block_top = 367, pause_block_right = 60, pause_block_buttom = 387;
inline constexpr int16_t exit_block_left = 7, exit_block_top = 410, exit_block_right = 59, exit_block_buttom = 440;
inline constexpr int32_t scoreunit = 5;
inline constexpr int16_t level_x = 265, level_y = 413;
inline constexpr int16_t score_x = 210, score_y = 72;
inline constexpr int16_t highscore_x = 610, highscore_y = 72;
inline constexpr int16_t accurcy_x = 592, accurcy_y = 413;

// Timer ids of the game window.
inline constexpr uint16_t target_timer = 1;
inline constexpr uint16_t bonus_timer = 3;
inline constexpr uint16_t blink_timer = 4;

// Gives every variable above its start value: 1 for the modes, the flags of "no game yet",
// Moderate speed and level 1; zero for everything else.
void setGameStartValues();

} // namespace kelvoro
