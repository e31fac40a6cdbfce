// A history file in a temporary directory, a second connection to look into it or hold it
// locked, and the conditions that make it unusable.
#pragma once

#include "core/finished_game.h"
#include "platform/sqlite_history.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace kelvoro::testing {

// A connection of its own to a history file, as another program would have.
class RawHistory {
public:
    explicit RawHistory(const QString& path, const QString& name = QStringLiteral("raw-history")) : name(name)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    ~RawHistory()
    {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    RawHistory(const RawHistory&) = delete;
    RawHistory& operator=(const RawHistory&) = delete;

    // Runs a statement that must succeed; returns its first column of every row.
    std::vector<QVariant> exec(const QString& statement)
    {
        QSqlQuery query(QSqlDatabase::database(name, false));
        EXPECT_TRUE(query.exec(statement)) << statement.toStdString() << ": "
                                           << query.lastError().text().toStdString();
        std::vector<QVariant> values;
        while (query.next())
            values.push_back(query.value(0));
        return values;
    }
    QVariant one(const QString& statement)
    {
        const std::vector<QVariant> values = exec(statement);
        return values.empty() ? QVariant() : values.front();
    }

private:
    QString name;
};

// A game with the given score and (character, right, wrong) counts.
inline FinishedGame gameWith(int32_t score, std::initializer_list<std::tuple<char, int, int>> counts = {})
{
    FinishedGame game;
    game.endedAt = 1'800'000'000;
    game.layout = QStringLiteral("US QWERTY");
    game.speed = 1000;
    game.startLevel = 1;
    game.lastLevel = 1;
    game.score = score;
    game.durationMs = 60'000;
    for (const auto& [code, right, wrong] : counts) {
        for (int i = 0; i < right; ++i)
            game.countRight(code);
        for (int i = 0; i < wrong; ++i)
            game.countWrong(code);
    }
    return game;
}

class HistoryFileTest : public ::testing::Test {
protected:
    HistoryFileTest() : path(dir.path() + QStringLiteral("/kelvoro/history.sqlite")) { reopen(); }

    // A new store on the same file, as at the next start of the program.
    void reopen()
    {
        store.reset();
        store = std::make_unique<SqliteHistory>(path, [this](const QString& message) { told.push_back(message); });
    }

    QTemporaryDir dir;
    QString path;
    std::vector<QString> told;
    std::unique_ptr<SqliteHistory> store;
};

} // namespace kelvoro::testing
