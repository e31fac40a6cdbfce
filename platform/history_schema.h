// The tables of the history file, and the steps that bring an older file up to date.
#pragma once

class QSqlDatabase;

namespace kelvoro {

// Version 1 kept games without the keyboard layout; version 2 records it by the game's own short
// id ("us-qwerty", "dvorak"); version 3 records it as xkb-data names it ("us", "us(dvorak)", "de")
// with the keyboard's shape. The older rows keep their ids, which no xkb-data name is.
// Version 4 adds each character's targets, the failed ones and the reaction times.
inline constexpr int historySchemaVersion = 4;

// Creates the tables in an empty file, or upgrades an older file, in one transaction; a file
// already at the current version costs one read. Throws HistoryFailure when the file cannot be
// read or written, and for a file written by a newer version, which is left untouched.
void prepareSchema(QSqlDatabase& db);

} // namespace kelvoro
