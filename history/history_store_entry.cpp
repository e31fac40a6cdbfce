// What the game looks up in this library: the history of games in an SQLite file.
#include "platform/history_store.h"
#include "platform/sqlite_history.h"

extern "C" kelvoro::GameHistory* kelvoroHistoryStore(const QString& path, const kelvoro::HistoryStore::Tell& tell)
{
    return new kelvoro::SqliteHistory(path, tell);
}
