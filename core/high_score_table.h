// The table of the ten best scores, best first, and the names being typed for it.
#pragma once

#include <cstdint>

namespace kelvoro {

inline constexpr int place_count = 10;
inline constexpr int name_size = 11; // at most 10 characters and a zero byte

struct HighScoreTable {
    HighScoreTable(); // ten times "Kelvoro" with the scores 100, 90, ..., 10

    int32_t scores[place_count];
    char holders[place_count][name_size];
    char typedNames[place_count][name_size] = {}; // typedNames[place] is the name being typed
};

} // namespace kelvoro
