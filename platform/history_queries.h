// The statements that write a game into the history file and read the statistics back.
#pragma once

#include "core/finished_game.h"
#include "core/history_statistics.h"

class QSqlDatabase;

namespace kelvoro {

// Adds the game's row and one row per character that was a target. Runs inside the caller's
// transaction; throws HistoryFailure.
void insertGame(QSqlDatabase& db, const FinishedGame& game);

// The latest games for the chart and the error rates per character; throws HistoryFailure.
HistoryStatistics readStatistics(QSqlDatabase& db);

} // namespace kelvoro
