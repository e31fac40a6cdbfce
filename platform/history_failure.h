// Why the history file could not be used, and how that is told to the player.
#pragma once

#include <QSqlError>
#include <QString>

class QSqlQuery;

namespace kelvoro {

// Thrown inside the history's storage code only; the store catches it at its boundary.
class HistoryFailure {
public:
    enum class Kind { Locked, Damaged, DiskFull, NotWritable, NotAFile, DiskError, NewerVersion, Other };

    HistoryFailure(Kind kind, QString detail) : kind(kind), detail(std::move(detail)) {}
    static HistoryFailure fromSql(const QSqlError& error);

    Kind kind;
    QString detail; // the driver's own words, for the cases without a plain reason
};

// The one message the player sees about a history that cannot be used.
QString describeFailure(const HistoryFailure& failure, const QString& path);

// Runs a prepared or plain statement; throws HistoryFailure when SQLite refuses it.
void run(QSqlQuery& query);
void run(QSqlQuery& query, const QString& statement);

} // namespace kelvoro
