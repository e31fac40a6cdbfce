/*
 * Ends whatever mode holds the keyboard before a game starts or stops. It reads keymode to find
 * that mode and sends it an Enter, so the mode's own handler does the closing work.
 */
#include "game/mode_handover.h"

#include "app/test_window.h"
#include "game/bonus_round.h"
#include "game/game_state.h"
#include "ui/platform.h"

namespace kelvoro {

namespace {
constexpr uint16_t enter_key = 13;
} // namespace

GameEndWatch::GameEndWatch()
    : wasOver(Is_gameover != 0)
{
}

// True only if the game was not over at construction and is over now, so construct the object
// before opening the box.
bool GameEndWatch::gameEndedBehindTheBox() const
{
    return !wasOver && Is_gameover != 0;
}

void confirmTypedName(TTestWindow& window)
{
    if (keymode == 4 && new_record == 1)
        window.keyin_highscore(enter_key);
}

void leaveHighScoreList(TTestWindow& window)
{
    // A name in progress gets its own Enter first; another follows only if the list still holds
    // the keyboard.
    confirmTypedName(window);
    if (keymode == 4)
        window.keyin_highscore(enter_key);
}

void stopGame()
{
    abandonBonusRound();
    if (Is_ready == 1)
        platform().timers->stop(target_timer);
    Is_ready = 0;
    Is_paused = 0;
}

void handKeyboardToGame(TTestWindow& window)
{
    leaveHighScoreList(window);
    // Characters typed so far become the deck; with none, the old set stays.
    if (keymode == 2)
        window.keyin_user(enter_key);
    abandonBonusRound();
}

} // namespace kelvoro
