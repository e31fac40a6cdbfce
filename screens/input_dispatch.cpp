// Typed characters go to the one receiver the state names; timer events to the rule of their
// timer; left-button presses work the four buttons; EXIT, closing the window and a request to end all end the program the same way.
#include "screens/game_window.h"

#include "core/bonus_round.h"
#include "core/geometry.h"
#include "core/judging.h"
#include "core/target_tick.h"
#include "platform/services.h"
#include "platform/wait.h"
#include "screens/effect_runner.h"
#include "screens/mode_handover.h"
#include "screens/paint.h"

namespace kelvoro {

namespace {
constexpr int16_t abort_pressed_ms = 500;
} // namespace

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
    Timers& gameTimers = *platform().timers;
    Canvas dc = surface();

    if (goClick.contains(pt)) {
        handKeyboardToGame(*this);
        playgame(dc);
    }

    if (!state.play.inBonusRound && abortClick.contains(pt)) {
        endRecordedGame(GameEnding::Aborted);
        state.play.running = false;
        gameTimers.stop(target_timer);
        state.play.aborted = true;
        DrawBMP(dc, abortPlace.x(), abortPlace.y(), *abort[state.play.aborted]);
        wait(abort_pressed_ms);
        DrawBMP(dc, 0, 0, *background);
    }

    if (!state.play.inBonusRound && state.play.running
        && pauseClick.contains(pt)) {
        if (!state.play.paused) {
            gameTimers.stop(target_timer);
            state.play.paused = true;
            state.recording.pause(platform().clock->tickCount());
        } else if (state.play.paused) {
            // The current period: a speed chosen during the pause applies from now on.
            gameTimers.start(target_timer, state.settings.targetPeriod);
            state.play.paused = false;
            state.recording.resume(platform().clock->tickCount());
        }
    }

    if (exitClick.contains(pt)) {
        platform().dialogs->beep();
        EvClose();
        return;
    }

    DrawCP(dc, state.play.running, state.play.paused);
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
    endRecordedGame(GameEnding::ProgramEnd);
    if (state.play.running)
        platform().timers->stop(target_timer);
    // A score already earned is not lost because the program ends while its name is typed.
    confirmTypedName(*this);
    platform().dialogs->quit();
}

} // namespace kelvoro
