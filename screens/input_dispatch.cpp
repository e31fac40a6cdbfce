// What the player and the clock did, handed to the rule that decides it: a typed character to
// the one receiver the state names, a timer event to its timer's rule, a left-button press to the
// buttons; EXIT, closing the window and a request to end all end the program the same way.
#include "screens/game_window.h"

#include "core/bonus_round.h"
#include "core/buttons.h"
#include "core/geometry.h"
#include "core/high_scores.h"
#include "core/judging.h"
#include "core/own_key_set.h"
#include "core/target_tick.h"
#include "platform/services.h"
#include "screens/effect_runner.h"

namespace kelvoro {

void GameWindow::typeKey(uint16_t key)
{
    switch (state.play.keyReceiver) {
    case KeyReceiver::Game:
        perform(*this, judgeKeystroke(state, key, platform().clock->tickCount()));
        break;
    case KeyReceiver::OwnKeySetEntry:
        perform(*this, typeOwnKey(state, key));
        break;
    case KeyReceiver::BonusRound:
        perform(*this, typeBonusKey(state, key, platform().clock->tickCount()));
        break;
    case KeyReceiver::HighScoreList:
        perform(*this, typeInHighScores(state, key));
        break;
    }
}

void GameWindow::click(QPoint point)
{
    perform(*this, kelvoro::click(state, point, platform().clock->tickCount()));
}

void GameWindow::tick(uint16_t timerId)
{
    switch (timerId) {
    case targetTimer:
        perform(*this, tickTarget(state, platform().clock->tickCount()));
        break;
    case bonusTimer:
        perform(*this, tickBonusClock(state, platform().clock->tickCount()));
        break;
    case blinkTimer:
        perform(*this, blinkNameCursor(state));
        break;
    default:
        break;
    }
}

void GameWindow::endProgram()
{
    perform(*this, closeGame(state, platform().clock->tickCount()));
}

} // namespace kelvoro
