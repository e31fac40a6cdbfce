/*
 * Clears the high-score list, bonus round or running game out of the way of a key-set command. The
 * functions work on the shared flags, timers and deck, and the order in which they change them
 * matters.
 */
#include "keyboard/keyset_handover.h"

#include "app/test_window.h"
#include "game/game_state.h"
#include "keyboard/deck.h"
#include "ui/paint.h"
#include "ui/platform.h"

#include <algorithm>

namespace kelvoro {

namespace {
constexpr uint16_t enter_key = 13;
} // namespace

void leaveHighScoreList(TTestWindow& window)
{
    if (keymode == 4 && new_record == 1)
        window.keyin_highscore(enter_key);
    if (keymode == 4)
        window.keyin_highscore(enter_key);
}

void endBonusRoundWithoutPoints(TTestWindow& window)
{
    if (Is_bonus == 0)
        return;
    platform().timers->stop(bonus_timer);
    keymode = 1;
    Canvas dc = window.surface();
    DrawBMP(dc, 0, 0, *window.back_bitmap);
    // The black part grows by 100 pixels per lost step: carret 4 blackens x from 40 to 210, carret
    // 0 up to 610.
    if (carret < 6)
        dc.box(40, 117, 610 - 100 * carret, 187, Qt::black);
    window.DrawCP(dc, Is_ready, Is_paused);
    // Is_bonus must still be set here: with the player's own set, changelevel tests it to put the
    // saved deck back.
    window.changelevel();
    Is_bonus = 0;
}

void stopGame()
{
    if (Is_bonus == 1) {
        platform().timers->stop(bonus_timer);
        // No level change follows here, so the saved set is restored directly. With predefined
        // sets the next game start refills the deck from its row.
        if (playmode == 2) {
            numshowkey = oldnumshowkey;
            std::copy_n(oldshowkey, numshowkey, showkey);
        }
        Is_bonus = 0;
    }
    if (Is_ready == 1)
        platform().timers->stop(target_timer);
    Is_ready = 0;
    Is_paused = 0;
}

} // namespace kelvoro
