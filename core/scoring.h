// The rules of scoring and of moving up a level.
#pragma once

#include <cstdint>

namespace kelvoro {

inline constexpr int32_t pointsPerKey = 5; // points won by a right keystroke, lost by a wrong one

// Right keystrokes in percent of all, 0..100; `previous` when nothing was typed yet.
inline int16_t accuracyOf(int16_t right, int16_t wrong, int16_t previous)
{
    const int total = right + wrong;
    return total > 0 ? static_cast<int16_t>(static_cast<int32_t>(right) * 100 / total) : previous;
}

// A level is done after four right keystrokes per card of the deck at 90 % accuracy or more;
// 94 % or more earns the bonus round first.
inline constexpr int16_t levelDoneAccuracy = 90;
inline constexpr int16_t bonusAccuracy = 94;
inline constexpr int16_t rightsPerCard = 4;

// The last level with a key set of its own; later levels keep its set and go faster instead.
inline constexpr int16_t lastPredefinedLevel = 18;
inline constexpr int16_t speedStep = 100; // ms taken off the target period per level beyond the key sets

} // namespace kelvoro
