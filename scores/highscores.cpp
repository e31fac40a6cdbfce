/*
 * Defines the global score tables, zero until filled, and gives them a starting list.
 */
#include "scores/highscores.h"

#include <cstring>

namespace kelvoro {

int32_t highscores[place_count];
char record_holder[place_count][name_size];
char name[place_count][name_size];

void setDefaultHighScores()
{
    std::memset(name, 0, sizeof name);
    std::memset(record_holder, 0, sizeof record_holder);
    for (int i = 0; i < place_count; ++i) {
        std::strcpy(record_holder[i], "Kelvoro");
        // Descending from the start: insert_score stops at the first score not below the new one.
        highscores[i] = (10 - i) * 10;
    }
}

} // namespace kelvoro
