// The keyboard layout as the history of games sees it: the name a finished game is recorded
// with, and the legends the Statistics window's keyboard picture is tinted by. Only US QWERTY
// exists so far; when a layout can be chosen, these two read it from the state.
#pragma once

#include "core/game_state.h"
#include "core/key_map.h"

#include <QString>
#include <array>

namespace kelvoro {

using LayoutLegends = std::array<RowLegends, keyRows.size()>;

// The layout of the game in progress, recorded with it when it ends.
QString layoutOfPlayedGame(const GameState& state);

// The legends of the layout the player has chosen, for the keyboard picture of the statistics.
const LayoutLegends& legendsOfChosenLayout(const GameState& state);

} // namespace kelvoro
