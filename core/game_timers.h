// The game's timers, by the ids the platform's timer service knows them by.
#pragma once

#include <cstdint>

namespace kelvoro {

inline constexpr uint16_t target_timer = 1; // the next target
inline constexpr uint16_t bonus_timer = 3;  // the bonus clock
inline constexpr uint16_t blink_timer = 4;  // the cursor of the name entry

} // namespace kelvoro
