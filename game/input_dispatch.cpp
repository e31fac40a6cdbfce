// Typed characters go to one receiver by keymode; left-button presses work the four buttons;
// EXIT, closing the window and a request to end all end the program the same way.
#include "app/test_window.h"

#include "game/mode_handover.h"
#include "game/game_state.h"
#include "game/wait.h"
#include "ui/paint.h"
#include "ui/platform.h"

namespace kelvoro {

namespace {
// Strictly inside: a press on a block's border line is outside.
bool inside(QPoint pt, int left, int top, int right, int bottom)
{
    return left < pt.x() && pt.x() < right && top < pt.y() && pt.y() < bottom;
}

constexpr int16_t abort_pressed_ms = 500;
} // namespace

void TTestWindow::EvChar(uint16_t key, uint16_t, uint16_t)
{
    switch (keymode) {
    case 1:
        keyin_game(key);
        break;
    case 2:
        keyin_user(key);
        break;
    case 3:
        keyin_bonus(key);
        break;
    case 4:
        keyin_highscore(key);
        break;
    default:
        break; // no receiver: the character is dropped
    }
}

void TTestWindow::EvLButtonDown(uint16_t, QPoint pt)
{
    Timers& gameTimers = *platform().timers;
    Canvas dc = surface();

    if (inside(pt, go_block_left, go_block_top, go_block_right, go_block_buttom)) {
        handKeyboardToGame(*this);
        playgame(dc);
    }

    if (Is_bonus == 0 && inside(pt, abort_block_left, abort_block_top, abort_block_right, abort_block_buttom)) {
        Is_ready = 0;
        gameTimers.stop(target_timer);
        Is_aborted = 1;
        DrawBMP(dc, abort_block_left, abort_block_top, *abort[Is_aborted]);
        wait(abort_pressed_ms);
        DrawBMP(dc, 0, 0, *back_bitmap);
    }

    if (Is_bonus == 0 && Is_ready != 0
        && inside(pt, pause_block_left, pause_block_top, pause_block_right, pause_block_buttom)) {
        if (Is_paused == 0) {
            gameTimers.stop(target_timer);
            Is_paused = 1;
        } else if (Is_paused == 1) {
            // The current timeout: a speed chosen during the pause applies from now on.
            gameTimers.start(target_timer, timeout);
            Is_paused = 0;
        }
    }

    if (inside(pt, exit_block_left, exit_block_top, exit_block_right, exit_block_buttom)) {
        platform().dialogs->beep();
        EvClose();
        return;
    }

    DrawCP(dc, Is_ready, Is_paused);
}

void TTestWindow::EvClose()
{
    if (Is_ready != 0)
        platform().timers->stop(target_timer);
    // A score already earned is not lost because the program ends while its name is typed.
    confirmTypedName(*this);
    platform().dialogs->quit();
}

} // namespace kelvoro
