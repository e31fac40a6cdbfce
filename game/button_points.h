// A point inside each button that starts, pauses or aborts a game: a press there is a click on
// the button, so a key that stands for a button can go through the click handler itself.
#pragma once

#include "game/game_state.h"

#include <QPoint>

namespace kelvoro {

constexpr QPoint blockCentre(int left, int top, int right, int bottom)
{
    return {(left + right) / 2, (top + bottom) / 2};
}

inline constexpr QPoint go_press = blockCentre(go_block_left, go_block_top, go_block_right, go_block_buttom);
inline constexpr QPoint abort_press =
    blockCentre(abort_block_left, abort_block_top, abort_block_right, abort_block_buttom);
inline constexpr QPoint pause_press =
    blockCentre(pause_block_left, pause_block_top, pause_block_right, pause_block_buttom);

} // namespace kelvoro
