// From a menu command id to the rule that decides it, or to the screen's own About, Help and
// Statistics.
#pragma once

#include <cstdint>

namespace kelvoro {

class GameSession;

// Runs the command of a menu id; unknown ids are ignored.
void routeCommand(GameSession& game, uint16_t id);

} // namespace kelvoro
