// The history of games as the game keeps it. The SQLite file is read and written by a library of
// its own (libkelvoro_history_store, beside the chart's), loaded at the first game's end, the
// first look at the Statistics or the first choice of Adaptive: Qt SQL costs nothing at start-up, and a player who never ends a
// game never loads it.
#pragma once

#include "core/game_history.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

namespace kelvoro {

class HistoryStore final : public GameHistory {
public:
    // Shows the player a message, as the store in the library does.
    using Tell = std::function<void(const QString& message)>;

    // Nothing is loaded or opened here.
    HistoryStore(QString path, Tell tell);
    ~HistoryStore() override;

    // Without the library a game cannot be kept, and the player is told each time.
    void save(const FinishedGame& game) override;
    // Without the library the statistics are empty, with the reason as their problem.
    HistoryStatistics statistics() override;
    // Without the library no game is handed, and the reason is returned.
    QString readPracticeGames(const std::array<QString, 2>& layoutNames,
                              const std::function<void(const FinishedGame&)>& eachGame) override;

    // $XDG_DATA_HOME/kelvoro/history.sqlite by the desktop's rule; empty without a data home.
    static QString defaultPath();

private:
    // The store in the library, loaded the first time; null when the library cannot be had.
    GameHistory* store();

    QString path;
    Tell tell;
    std::unique_ptr<GameHistory> loaded;
    QString problem; // why the library cannot be had, once it was looked for
};

} // namespace kelvoro

// The name the game looks the library's function up by, and the function: a new store of the
// history in the file at `path`.
inline constexpr char historyStoreSymbol[] = "kelvoroHistoryStore";
using HistoryStoreFunction = kelvoro::GameHistory* (*)(const QString& path, const kelvoro::HistoryStore::Tell& tell);

extern "C" Q_DECL_EXPORT kelvoro::GameHistory* kelvoroHistoryStore(const QString& path,
                                                                   const kelvoro::HistoryStore::Tell& tell);
