#include "platform/sqlite_history.h"

#include "core/player_texts.h"
#include "platform/data_home.h"
#include "platform/directory_lock.h"
#include "platform/history_failure.h"
#include "platform/history_journal.h"
#include "platform/history_queries.h"
#include "platform/history_schema.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QFile>
#include <sys/stat.h>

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

QSqlDatabase SqliteHistory::database()
{
    // SQLite would take a pipe or a device at the name for a file and fail on it later as a
    // disk error.
    struct stat info {};
    if (::stat(QFile::encodeName(filePath).constData(), &info) == 0 && !S_ISREG(info.st_mode))
        throw HistoryFailure(HistoryFailure::Kind::NotAFile, QString());
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    if (!db.isValid()) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(filePath);
        // Qt waits up to five seconds for a locked file by default: far longer than the player
        // should wait, far longer than another copy of the game needs to write its game.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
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
    FinishedGame stamped = game;
    if (stamped.endedAt == 0)
        stamped.endedAt = QDateTime::currentSecsSinceEpoch();
    unsaved.push_back(stamped);

    const QString folder = QFileInfo(filePath).absolutePath();
    QString ignored;
    makePrivateDirectory(folder, &ignored); // what fails shows up in the writing
    // Copies of the game sharing the folder take turns, so that a journal is written to the file
    // once and never emptied while another copy adds to it.
    const DirectoryLock lock(QFile::encodeName(folder).toStdString(), LOCK_EX);
    std::vector<FinishedGame> pending = lock.mayProceed() ? readJournal(journalPath(filePath)) : std::vector<FinishedGame>{};
    pending.insert(pending.end(), unsaved.begin(), unsaved.end());
    try {
        if (!lock.mayProceed())
            throw HistoryFailure(HistoryFailure::Kind::Locked, QString());
        if (!QFileInfo(folder).isDir())
            throw HistoryFailure(HistoryFailure::Kind::NotWritable, QString());
        writePending(pending);
        unsaved.clear();
    } catch (const HistoryFailure& failure) {
        keepAside(failure, pending, lock.mayProceed());
    }
}

void SqliteHistory::writePending(const std::vector<FinishedGame>& pending)
{
    QSqlDatabase db = database();
    // IMMEDIATE asks for the write lock before anything is written, so a locked file fails here.
    inTransaction(db, QStringLiteral("BEGIN IMMEDIATE"), [&] {
        for (const FinishedGame& game : pending)
            insertGame(db, game);
        // The journal goes with the commit: written games are never written twice.
        if (!writeJournal(journalPath(filePath), {}))
            throw HistoryFailure(HistoryFailure::Kind::NotWritable, QString());
        return true;
    });
}

void SqliteHistory::keepAside(const HistoryFailure& failure, const std::vector<FinishedGame>& pending, bool locked)
{
    const QString reason = describeFailure(failure, filePath);
    const QString journal = journalPath(filePath);
    if (locked && writeJournal(journal, pending)) {
        unsaved.clear();
        if (!told && tell)
            tell(reason + '\n' + HistoryTexts::keptAside());
        told = true;
        return;
    }
    // A journal still there holds its games as before; one the failed commit took away does not.
    if (locked && !QFileInfo::exists(journal))
        unsaved = pending;
    if (tell)
        tell(reason + '\n' + HistoryTexts::notKept());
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

QString SqliteHistory::readPracticeGames(const std::array<QString, 2>& layoutNames,
                                         const std::function<void(const FinishedGame&)>& eachGame)
{
    if (!QSqlDatabase::contains(connectionName) && !QFileInfo::exists(filePath))
        return {};
    try {
        QSqlDatabase db = database();
        inTransaction(db, QStringLiteral("BEGIN"), [&] {
            kelvoro::readPracticeGames(db, layoutNames, eachGame);
            return true;
        });
    } catch (const HistoryFailure& failure) {
        return describeFailure(failure, filePath);
    }
    return {};
}

} // namespace kelvoro
