/*
 * Turns a failed SQLite statement into a HistoryFailure, and a failure into the player's message.
 * Both run() overloads throw what fromSql() makes of the query's last error, so their callers need
 * no check of their own after a statement. describeFailure() later maps the kind to a text and
 * shows the driver's own words just for Kind::Other.
 */
#include "platform/history_failure.h"

#include "core/player_texts.h"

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
    // The database's own text is preferred; text() is the fallback when the driver supplied none.
    const QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    bool isNumber = false;
    // SQLite's extended codes keep the primary code in the low byte: 266 & 0xff is 10, so a failed
    // read counts as IoError.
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
    // There is no default: a kind added without a case here would leave the reason empty.
    switch (failure.kind) {
    case HistoryFailure::Kind::Locked: reason = HistoryTexts::locked(); break;
    case HistoryFailure::Kind::Damaged: reason = HistoryTexts::damaged(); break;
    case HistoryFailure::Kind::DiskFull: reason = HistoryTexts::diskFull(); break;
    case HistoryFailure::Kind::NotWritable: reason = HistoryTexts::notWritable(); break;
    case HistoryFailure::Kind::NotAFile: reason = HistoryTexts::notAFile(); break;
    case HistoryFailure::Kind::DiskError: reason = HistoryTexts::diskError(); break;
    case HistoryFailure::Kind::NewerVersion:
        reason = HistoryTexts::newerVersion();
        break;
    case HistoryFailure::Kind::Other: reason = failure.detail; break;
    }
    return HistoryTexts::cannotBeUsed(path, reason);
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
