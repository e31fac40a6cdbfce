// The statements that write a game into the history file and read the statistics back.
#pragma once

#include "core/adaptive_practice.h"
#include "core/finished_game.h"
#include "core/history_statistics.h"

class QSqlDatabase;

namespace kelvoro {

// Adds the game's row and one row per character that was a target. Runs inside the caller's
// transaction; throws HistoryFailure.
void insertGame(QSqlDatabase& db, const FinishedGame& game);

// The latest games for the chart and the error rates per character; throws HistoryFailure.
HistoryStatistics readStatistics(QSqlDatabase& db);

// The games played on `layout`, oldest first, folded into `practice`; games kept before targets
// were counted add nothing. Throws HistoryFailure.
void readPractice(QSqlDatabase& db, AdaptivePractice& practice);

} // namespace kelvoro
