// The history of games in an SQLite file, through Qt SQL.
#pragma once

#include "core/game_history.h"

#include <QString>
#include <functional>

class QSqlDatabase;

namespace kelvoro {

class HistoryFailure;

class SqliteHistory final : public GameHistory {
public:
    // `tell` shows the player one message; it is called at most once in the store's life.
    using Tell = std::function<void(const QString& message)>;

    // Nothing is opened here: the file is opened at the first save or the first statistics.
    SqliteHistory(QString path, Tell tell);
    ~SqliteHistory() override;
    SqliteHistory(const SqliteHistory&) = delete;
    SqliteHistory& operator=(const SqliteHistory&) = delete;

    // A game without its time of day ended now. One transaction; SQLite's busy timeout is 0, so a file locked by another program fails at
    // once instead of waiting. A failure rolls back, tells the player once and returns.
    void save(const FinishedGame& game) override;
    // A missing file is an empty history, and is not created. A failure is described in the
    // result's `problem`, not told in a message: the window that asked shows it.
    HistoryStatistics statistics() override;

    const QString& path() const { return filePath; }

    // $XDG_DATA_HOME/kelvoro/history.sqlite
    static QString defaultPath();

private:
    QSqlDatabase database();
    void tellOnce(const HistoryFailure& failure);

    QString filePath;
    QString connectionName;
    Tell tell;
    bool told = false;
    bool schemaReady = false;
};

} // namespace kelvoro
