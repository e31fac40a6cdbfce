// From a menu command id to the game window's handler.
#pragma once

#include <cstdint>

namespace kelvoro {

class GameWindow;

// Runs the handler of a menu command id; unknown ids are ignored.
void routeCommand(GameWindow& window, uint16_t id);

} // namespace kelvoro
