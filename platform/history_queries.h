// The statements that write a game into the history file and read the statistics back.
#pragma once

#include "core/finished_game.h"
#include "core/history_statistics.h"

#include <QString>
#include <array>
#include <functional>

class QSqlDatabase;

namespace kelvoro {

// Adds the game's row and one row per character that was a target. Runs inside the caller's
// transaction; throws HistoryFailure.
void insertGame(QSqlDatabase& db, const FinishedGame& game);

// The latest games for the chart and the error rates per character; throws HistoryFailure.
HistoryStatistics readStatistics(QSqlDatabase& db);

// Hands each game played under one of `layoutNames` to `eachGame`, oldest first, with the figures
// of the characters that were targets; games kept before targets were counted are not handed.
// Throws HistoryFailure.
void readPracticeGames(QSqlDatabase& db, const std::array<QString, 2>& layoutNames,
                       const std::function<void(const FinishedGame&)>& eachGame);

} // namespace kelvoro
