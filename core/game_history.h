// The history of games as the game and the Statistics window use it. The program's history lives
// in an SQLite file; tests put a recording double in its place.
#pragma once

#include "core/adaptive_practice.h"
#include "core/finished_game.h"
#include "core/history_statistics.h"

namespace kelvoro {

class GameHistory {
public:
    virtual ~GameHistory() = default;
    // Keeps one finished game. Returns at once whatever the storage does: a history that cannot
    // be written is reported to the player once, and the game goes on.
    virtual void save(const FinishedGame& game) = 0;
    virtual HistoryStatistics statistics() = 0;
    // The games played on `layout`, oldest first, folded into its adaptive practice. A history
    // that cannot be read gives the practice of no games, with the reason in `problem`.
    virtual PracticeHistory practice(LayoutId layout) = 0;
};

} // namespace kelvoro
