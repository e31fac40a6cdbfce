/*
 * Fills a new table with its default entries.
 */
#include "core/high_score_table.h"

#include <cstring>

namespace kelvoro {

HighScoreTable::HighScoreTable()
{
    // strcpy leaves each name's tail unset, yet listOf copies all eleven bytes.
    std::memset(holders, 0, sizeof holders);
    for (int i = 0; i < placeCount; ++i) {
        std::strcpy(holders[i], "Kelvoro");
        scores[i] = (10 - i) * 10;
    }
}

} // namespace kelvoro
