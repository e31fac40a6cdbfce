// What the player and the clock did, handed to the rule that decides it: a typed character to
// the one receiver the state names, a timer event to its timer's rule, a left-button press to the
// buttons; EXIT, closing the window and a request to end all end the program the same way.
#include "screens/game_window.h"

#include "core/bonus_round.h"
#include "core/buttons.h"
#include "core/geometry.h"
#include "core/judging.h"
#include "core/target_tick.h"
#include "platform/services.h"
#include "screens/effect_runner.h"

namespace kelvoro {

void GameWindow::EvChar(uint16_t key, uint16_t, uint16_t)
{
    switch (state.play.keyReceiver) {
    case KeyReceiver::Game:
        perform(*this, judgeKeystroke(state, key, platform().clock->tickCount()));
        break;
    case KeyReceiver::OwnKeySetEntry:
        keyin_user(key);
        break;
    case KeyReceiver::BonusRound:
        perform(*this, typeBonusKey(state, key, platform().clock->tickCount()));
        break;
    case KeyReceiver::HighScoreList:
        keyin_highscore(key);
        break;
    }
}

void GameWindow::EvLButtonDown(uint16_t, QPoint pt)
{
    perform(*this, click(state, pt, platform().clock->tickCount()));
}

void GameWindow::EvTimer(uint16_t TIMERID)
{
    switch (TIMERID) {
    case target_timer:
        perform(*this, tickTarget(state, platform().clock->tickCount()));
        break;
    case bonus_timer:
        perform(*this, tickBonusClock(state, platform().clock->tickCount()));
        break;
    case blink_timer:
        name_blink();
        break;
    default:
        break;
    }
}

void GameWindow::EvClose()
{
    perform(*this, closeGame(state, platform().clock->tickCount()));
}

} // namespace kelvoro
