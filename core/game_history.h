// The history of games as the game and the Statistics window use it. The program's history lives
// in an SQLite file; tests put a recording double in its place.
#pragma once

#include "core/finished_game.h"
#include "core/history_statistics.h"

#include <QString>
#include <array>
#include <functional>

namespace kelvoro {

class GameHistory {
public:
    virtual ~GameHistory() = default;
    // Keeps one finished game. Returns at once whatever the storage does: a history that cannot
    // be written is reported to the player once, and the game goes on.
    virtual void save(const FinishedGame& game) = 0;
    virtual HistoryStatistics statistics() = 0;
    // Hands each game played under one of `layoutNames` to `eachGame`, oldest first, with its
    // figures for the characters that were targets; games kept before targets were counted are
    // not handed. Returns why the history could not be read, or an empty string; games handed
    // before a failure are not to be trusted as the whole.
    virtual QString readPracticeGames(const std::array<QString, 2>& layoutNames,
                                      const std::function<void(const FinishedGame&)>& eachGame) = 0;
};

} // namespace kelvoro
