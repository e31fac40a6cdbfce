// Finished games the history file could not take, kept in a small file beside it until it can.
#pragma once

#include "core/finished_game.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace kelvoro {

// The journal's text: one JSON object per game, with the character tallies that are not zero.
QByteArray journalText(const std::vector<FinishedGame>& games);

// The games of a journal's text. Text that is not a journal, and entries that are not games,
// give nothing; the games around them are kept.
std::vector<FinishedGame> journalGames(const QByteArray& text);

// Where the journal of the history file at `historyPath` lies.
QString journalPath(const QString& historyPath);

// Reads the journal at `path`; a missing or unreadable one holds no game.
std::vector<FinishedGame> readJournal(const QString& path);

// Replaces the journal at `path` with `games` in one step, or removes it when there are none.
// Returns false when that fails; the old journal is then as it was.
bool writeJournal(const QString& path, const std::vector<FinishedGame>& games);

} // namespace kelvoro
