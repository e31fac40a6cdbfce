// A menu command by its id (core/command_ids.h), for the commands the rules decide. About, Help
// and Statistics are the screen's own: for them, as for an unknown id, nothing happens here.
#pragma once

#include "core/effects.h"

#include <cstdint>

namespace kelvoro {

struct GameState;

Outcome chooseCommand(GameState& state, uint16_t id, uint32_t nowMs);

} // namespace kelvoro
