#include "platform/sqlite_history.h"

#include "platform/history_failure.h"
#include "platform/history_queries.h"
#include "platform/history_schema.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>

namespace kelvoro {

namespace {
// Runs `work` between BEGIN and COMMIT, rolling back when it or the commit fails.
template <typename Work>
auto inTransaction(QSqlDatabase& db, const QString& begin, Work work)
{
    QSqlQuery query(db);
    run(query, begin);
    try {
        auto result = work();
        run(query, QStringLiteral("COMMIT"));
        return result;
    } catch (const HistoryFailure&) {
        query.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}
} // namespace

SqliteHistory::SqliteHistory(QString path, Tell tell)
    : filePath(std::move(path)),
      connectionName(QStringLiteral("kelvoro-history-%1").arg(quintptr(this))),
      tell(std::move(tell))
{
}

SqliteHistory::~SqliteHistory()
{
    if (QSqlDatabase::contains(connectionName)) {
        QSqlDatabase::database(connectionName, false).close();
        QSqlDatabase::removeDatabase(connectionName);
    }
}

QString SqliteHistory::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/kelvoro/history.sqlite");
}

QSqlDatabase SqliteHistory::database()
{
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    if (!db.isValid()) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(filePath);
        // Qt waits up to five seconds for a locked file by default; the game must never wait.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    }
    if (!db.isOpen() && !db.open())
        throw HistoryFailure::fromSql(db.lastError());
    if (!schemaReady) {
        prepareSchema(db);
        schemaReady = true;
    }
    return db;
}

void SqliteHistory::save(const FinishedGame& game)
{
    try {
        if (!QDir().mkpath(QFileInfo(filePath).absolutePath()))
            throw HistoryFailure(HistoryFailure::Kind::NotWritable, QString());
        QSqlDatabase db = database();
        // IMMEDIATE asks for the write lock before anything is written, so a locked file fails here.
        FinishedGame stamped = game;
        if (stamped.endedAt == 0)
            stamped.endedAt = QDateTime::currentSecsSinceEpoch();
        inTransaction(db, QStringLiteral("BEGIN IMMEDIATE"), [&] {
            insertGame(db, stamped);
            return true;
        });
    } catch (const HistoryFailure& failure) {
        tellOnce(failure);
    }
}

HistoryStatistics SqliteHistory::statistics()
{
    if (!QSqlDatabase::contains(connectionName) && !QFileInfo::exists(filePath))
        return {};
    try {
        QSqlDatabase db = database();
        // One read transaction, so that a game written meanwhile is either in all parts or in none.
        return inTransaction(db, QStringLiteral("BEGIN"), [&] { return readStatistics(db); });
    } catch (const HistoryFailure& failure) {
        HistoryStatistics statistics;
        statistics.problem = describeFailure(failure, filePath);
        return statistics;
    }
}

void SqliteHistory::tellOnce(const HistoryFailure& failure)
{
    if (told)
        return;
    told = true;
    if (tell)
        tell(describeFailure(failure, filePath)
             + QStringLiteral("\nThe game goes on, but games are not recorded while this lasts."));
}

} // namespace kelvoro
