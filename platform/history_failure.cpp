#include "platform/history_failure.h"

#include <QSqlQuery>

namespace kelvoro {

namespace {
// SQLite's primary result codes; the driver reports them as its native error code.
enum SqliteCode {
    Permission = 3,
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    IoError = 10,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    Auth = 23,
    NotADatabase = 26,
};
} // namespace

HistoryFailure HistoryFailure::fromSql(const QSqlError& error)
{
    const QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber) & 0xff;
    if (!isNumber)
        return {Kind::Other, detail};
    switch (code) {
    case Busy:
    case Locked: return {Kind::Locked, detail};
    case Corrupt:
    case NotADatabase: return {Kind::Damaged, detail};
    case Full: return {Kind::DiskFull, detail};
    case ReadOnly:
    case CantOpen:
    case Permission:
    case Auth: return {Kind::NotWritable, detail};
    case IoError: return {Kind::DiskError, detail};
    default: return {Kind::Other, detail};
    }
}

QString describeFailure(const HistoryFailure& failure, const QString& path)
{
    QString reason;
    switch (failure.kind) {
    case HistoryFailure::Kind::Locked: reason = QStringLiteral("another program is using the file"); break;
    case HistoryFailure::Kind::Damaged: reason = QStringLiteral("the file is damaged or is not a game history"); break;
    case HistoryFailure::Kind::DiskFull: reason = QStringLiteral("the disk is full"); break;
    case HistoryFailure::Kind::NotWritable: reason = QStringLiteral("the file or its folder cannot be written"); break;
    case HistoryFailure::Kind::NotAFile: reason = QStringLiteral("something that is not a file stands at its name"); break;
    case HistoryFailure::Kind::DiskError: reason = QStringLiteral("the disk reported an error"); break;
    case HistoryFailure::Kind::NewerVersion:
        reason = QStringLiteral("it was written by a newer version of the game");
        break;
    case HistoryFailure::Kind::Other: reason = failure.detail; break;
    }
    return QStringLiteral("The history of your games in %1 cannot be used: %2.").arg(path, reason);
}

void run(QSqlQuery& query)
{
    if (!query.exec())
        throw HistoryFailure::fromSql(query.lastError());
}

void run(QSqlQuery& query, const QString& statement)
{
    if (!query.exec(statement))
        throw HistoryFailure::fromSql(query.lastError());
}

} // namespace kelvoro
