// The history of games in an SQLite file, through Qt SQL.
#pragma once

#include "core/game_history.h"

#include <QString>
#include <functional>
#include <vector>

class QSqlDatabase;

namespace kelvoro {

class HistoryFailure;

class SqliteHistory final : public GameHistory {
public:
    // `tell` shows the player a message: once in the store's life while games are kept aside,
    // and every time a game could not be kept at all.
    using Tell = std::function<void(const QString& message)>;

    // Nothing is opened here: the file is opened at the first save or the first statistics.
    SqliteHistory(QString path, Tell tell);
    ~SqliteHistory() override;
    SqliteHistory(const SqliteHistory&) = delete;
    SqliteHistory& operator=(const SqliteHistory&) = delete;

    // A game without its time of day ended now. The game goes in one transaction, with the games
    // kept aside before it. A file another copy of the game is writing is waited for a moment
    // (busyTimeoutMs), never longer. A game the file cannot take is kept aside in a journal
    // beside it and written with the next one; one that cannot be kept there either stays in
    // memory until then, and the player is told each time.
    void save(const FinishedGame& game) override;
    // A missing file is an empty history, and is not created. A failure is described in the
    // result's `problem`, not told in a message: the window that asked shows it.
    HistoryStatistics statistics() override;
    // Read like the statistics, in one read transaction: a missing file is no games, and a
    // failure is described in what is returned.
    QString readPracticeGames(const std::array<QString, 2>& layoutNames,
                              const std::function<void(const FinishedGame&)>& eachGame) override;

    const QString& path() const { return filePath; }

    static constexpr int busyTimeoutMs = 200;

private:
    QSqlDatabase database();
    void writePending(const std::vector<FinishedGame>& pending);
    void keepAside(const HistoryFailure& failure, const std::vector<FinishedGame>& pending, bool locked);

    QString filePath;
    QString connectionName;
    Tell tell;
    bool told = false;
    bool schemaReady = false;
    std::vector<FinishedGame> unsaved; // games neither in the file nor in the journal
};

} // namespace kelvoro
