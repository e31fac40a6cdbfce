#include "platform/history_schema.h"

#include "platform/history_failure.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace kelvoro {

namespace {
// Step n takes a file from version n to version n + 1; an empty file starts at version 0.
// Steps are never edited once released: a file out there may stand at any version.
const QStringList upgradeSteps[] = {
    {
        QStringLiteral("CREATE TABLE games ("
                       " id INTEGER PRIMARY KEY,"
                       " ended_at INTEGER NOT NULL,"
                       " speed_ms INTEGER NOT NULL,"
                       " start_level INTEGER NOT NULL,"
                       " last_level INTEGER NOT NULL,"
                       " score INTEGER NOT NULL,"
                       " right_keys INTEGER NOT NULL,"
                       " wrong_keys INTEGER NOT NULL,"
                       " accuracy INTEGER NOT NULL,"
                       " duration_ms INTEGER NOT NULL,"
                       " ending TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE key_counts ("
                       " game_id INTEGER NOT NULL REFERENCES games(id),"
                       " character INTEGER NOT NULL,"
                       " right_keys INTEGER NOT NULL,"
                       " wrong_keys INTEGER NOT NULL,"
                       " PRIMARY KEY (game_id, character)) WITHOUT ROWID"),
    },
    {
        // Every game before layouts could be chosen was played on US QWERTY (its short id).
        QStringLiteral("ALTER TABLE games ADD COLUMN layout TEXT NOT NULL DEFAULT 'us-qwerty'"),
    },
    {
        // Every game before the shapes was played on the ANSI keyboard.
        QStringLiteral("ALTER TABLE games ADD COLUMN keyboard_shape TEXT NOT NULL DEFAULT 'ansi'"),
    },
    {
        // Games before this step counted keystrokes only: their targets are unknown, not none.
        QStringLiteral("ALTER TABLE key_counts ADD COLUMN targets INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE key_counts ADD COLUMN failed_targets INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE key_counts ADD COLUMN timed_hits INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE key_counts ADD COLUMN reaction_ms INTEGER NOT NULL DEFAULT 0"),
    },
};
static_assert(std::size(upgradeSteps) == historySchemaVersion);

int userVersion(QSqlQuery& query)
{
    run(query, QStringLiteral("PRAGMA user_version"));
    return query.next() ? query.value(0).toInt() : 0;
}
} // namespace

void prepareSchema(QSqlDatabase& db)
{
    QSqlQuery query(db);
    const int found = userVersion(query);
    if (found == historySchemaVersion)
        return;
    if (found > historySchemaVersion)
        throw HistoryFailure(HistoryFailure::Kind::NewerVersion, QString());

    // IMMEDIATE takes the write lock first, so two games starting together cannot both upgrade.
    run(query, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        // Read again under the lock: another game may have upgraded the file meanwhile.
        const int version = userVersion(query);
        if (version > historySchemaVersion)
            throw HistoryFailure(HistoryFailure::Kind::NewerVersion, QString());
        for (int step = version; step < historySchemaVersion; ++step)
            for (const QString& statement : upgradeSteps[step])
                run(query, statement);
        run(query, QStringLiteral("PRAGMA user_version = %1").arg(historySchemaVersion));
        run(query, QStringLiteral("COMMIT"));
    } catch (const HistoryFailure&) {
        query.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

} // namespace kelvoro
