// The game's timers, by the ids the platform's timer service knows them by.
#pragma once

#include <cstdint>

namespace kelvoro {

inline constexpr uint16_t targetTimer = 1; // the next target
inline constexpr uint16_t bonusTimer = 3;  // the bonus clock
inline constexpr uint16_t blinkTimer = 4;  // the cursor of the name entry

} // namespace kelvoro
