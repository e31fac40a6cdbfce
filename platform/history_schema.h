// The tables of the history file, and the steps that bring an older file up to date.
#pragma once

class QSqlDatabase;

namespace kelvoro {

// Version 1 kept games without the keyboard layout; version 2 records it.
inline constexpr int historySchemaVersion = 2;

// Creates the tables in an empty file, or upgrades an older file, in one transaction; a file
// already at the current version costs one read. Throws HistoryFailure when the file cannot be
// read or written, and for a file written by a newer version, which is left untouched.
void prepareSchema(QSqlDatabase& db);

} // namespace kelvoro
