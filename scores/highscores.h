// The table of the ten best scores, best first, and the names being typed for it.
#pragma once

#include <cstdint>

namespace kelvoro {

inline constexpr int place_count = 10;
inline constexpr int name_size = 11; // at most 10 characters and a zero byte

extern int32_t highscores[place_count];
extern char record_holder[place_count][name_size];
extern char name[place_count][name_size]; // name[focus] is the name being typed

// Ten times "Kelvoro" with the scores 100, 90, ..., 10; the empty name buffers.
void setDefaultHighScores();

} // namespace kelvoro
