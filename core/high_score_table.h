// The table of the ten best scores, best first, and the names being typed for it.
#pragma once

#include <cstdint>

namespace kelvoro {

inline constexpr int placeCount = 10;
inline constexpr int nameSize = 11; // at most 10 characters and a zero byte

struct HighScoreTable {
    HighScoreTable(); // ten times "Kelvoro" with the scores 100, 90, ..., 10

    int32_t scores[placeCount];
    char holders[placeCount][nameSize];
    char typedNames[placeCount][nameSize] = {}; // typedNames[place] is the name being typed
};

} // namespace kelvoro
