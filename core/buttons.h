// The four buttons of the control panel and the end of the program.
#pragma once

#include "core/effects.h"

#include <QPoint>
#include <cstdint>

namespace kelvoro {

struct GameState;

// A left-button press at `point`: GO starts a new game, ABORT ends the game, PAUSE holds it or
// lets it go on, EXIT ends the program; GO and PAUSE then show as they stand.
Outcome click(GameState& state, QPoint point, uint32_t nowMs);

// EXIT, the window's close box and the quit signals: the game in progress is recorded, a name
// being typed confirmed, and the program ends.
Outcome closeGame(GameState& state, uint32_t nowMs);

} // namespace kelvoro
