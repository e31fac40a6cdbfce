/*
 * Writes one finished game across the tables games and key_counts, and reads them back in two
 * forms. readStatistics() gathers a total, the points of a chart and the error sums, each from its
 * own query. readPracticeGames() instead rebuilds games from joined rows and hands them to a
 * callback one at a time. Statements go through run(), so a refused one leaves these functions as
 * a HistoryFailure.
 */
#include "platform/history_queries.h"

#include "platform/history_failure.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cstdint>

namespace kelvoro {

void insertGame(QSqlDatabase& db, const FinishedGame& game)
{
    QSqlQuery row(db);
    row.prepare(QStringLiteral("INSERT INTO games (ended_at, layout, keyboard_shape, speed_ms, start_level, last_level,"
                               " score, right_keys, wrong_keys, accuracy, duration_ms, ending)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    row.addBindValue(qint64(game.endedAt));
    row.addBindValue(game.layout);
    row.addBindValue(QString::fromLatin1(shapeId(game.shape)));
    row.addBindValue(game.speed);
    row.addBindValue(game.startLevel);
    row.addBindValue(game.lastLevel);
    row.addBindValue(game.score);
    row.addBindValue(game.rightKeystrokes);
    row.addBindValue(game.wrongKeystrokes);
    row.addBindValue(game.accuracyPercent());
    row.addBindValue(qint64(game.durationMs));
    row.addBindValue(QString::fromLatin1(endingName(game.ending)));
    run(row);
    // The id exists once the row is inserted, and the key_counts rows below need it to refer to
    // their game, so the game must go in first.
    const qint64 gameId = row.lastInsertId().toLongLong();

    QSqlQuery counts(db);
    counts.prepare(QStringLiteral("INSERT INTO key_counts (game_id, character, right_keys, wrong_keys,"
                                  " targets, failed_targets, timed_hits, reaction_ms)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < historyCodeCount; ++i) {
        const CharacterTally& tally = game.perCharacter[i];
        if (tally.isEmpty())
            continue;
        // Binding by position overwrites the previous character's values, so one prepared
        // statement serves all the rows.
        counts.bindValue(0, gameId);
        counts.bindValue(1, historyFirstCode + i);
        counts.bindValue(2, tally.right);
        counts.bindValue(3, tally.wrong);
        counts.bindValue(4, tally.targets);
        counts.bindValue(5, tally.targetsFailed);
        counts.bindValue(6, tally.timedHits);
        counts.bindValue(7, qint64(tally.reactionMsTotal));
        run(counts);
    }
}

namespace {
std::vector<GamePoint> readRecentGames(QSqlDatabase& db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Descending ids make LIMIT pick the newest games; the reversal at the end then puts them
    // oldest first. Ascending order here would pick the oldest games instead.
    query.prepare(QStringLiteral("SELECT ended_at, score, right_keys, wrong_keys, duration_ms"
                                 " FROM games ORDER BY id DESC LIMIT ?"));
    query.addBindValue(chartedGames);
    run(query);
    std::vector<GamePoint> games;
    while (query.next()) {
        const double right = query.value(2).toDouble();
        const double wrong = query.value(3).toDouble();
        const double minutes = query.value(4).toDouble() / 60000.0;
        // With 90 right and 10 wrong keys in 120000 ms this gives 90 percent and 45 right keys per
        // minute. A game without keystrokes or without duration gets 0 instead of a division by
        // zero.
        games.push_back({query.value(0).toLongLong(), query.value(1).toInt(),
                         right + wrong > 0 ? 100.0 * right / (right + wrong) : 0.0,
                         minutes > 0 ? right / minutes : 0.0});
    }
    std::reverse(games.begin(), games.end());
    return games;
}

std::vector<CharacterErrors> readRecentErrors(QSqlDatabase& db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The LIMIT stands in the subquery so that it counts games, not key_counts rows. HAVING leaves
    // out characters without keystrokes, for which there is no error rate.
    query.prepare(QStringLiteral("SELECT character, SUM(right_keys), SUM(wrong_keys) FROM key_counts"
                                 " WHERE game_id IN (SELECT id FROM games ORDER BY id DESC LIMIT ?)"
                                 " GROUP BY character HAVING SUM(right_keys) + SUM(wrong_keys) > 0"
                                 " ORDER BY character"));
    query.addBindValue(errorRateGames);
    run(query);
    std::vector<CharacterErrors> errors;
    while (query.next())
        errors.push_back({query.value(0).toInt(), query.value(1).toLongLong(), query.value(2).toLongLong()});
    return errors;
}

uint32_t countOf(const QVariant& value)
{
    // Stored integers are signed and 64 bits wide: -5 becomes 0, and 5000000000 becomes
    // 4294967295.
    return static_cast<uint32_t>(std::clamp<qint64>(value.toLongLong(), 0, UINT32_MAX));
}

int64_t countGames(QSqlDatabase& db)
{
    QSqlQuery query(db);
    run(query, QStringLiteral("SELECT COUNT(*) FROM games"));
    return query.next() ? query.value(0).toLongLong() : 0;
}
} // namespace

HistoryStatistics readStatistics(QSqlDatabase& db)
{
    HistoryStatistics statistics;
    statistics.gamesRecorded = countGames(db);
    statistics.recentGames = readRecentGames(db);
    statistics.recentErrors = readRecentErrors(db);
    return statistics;
}

void readPracticeGames(QSqlDatabase& db, const std::array<QString, 2>& layoutNames,
                       const std::function<void(const FinishedGame&)>& eachGame)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Ordering by game id keeps a game's rows together, which the loop below relies on to see
    // where one game ends.
    query.prepare(QStringLiteral("SELECT k.game_id, g.speed_ms, k.character, k.targets, k.failed_targets,"
                                 " k.timed_hits, k.reaction_ms FROM games g JOIN key_counts k ON k.game_id = g.id"
                                 " WHERE g.layout IN (?, ?) AND k.targets > 0 ORDER BY g.id"));
    for (const QString& name : layoutNames)
        query.addBindValue(name);
    run(query);
    // One game is filled at a time; only the tallies it touched are cleared for the next.
    FinishedGame game;
    // The first name stands for both: a game stored under the second is handed out with this
    // layout too.
    game.layout = layoutNames[0];
    std::vector<int> touched;
    // -1 means that no game has been started, so the first handGame() call hands out nothing.
    qint64 gameId = -1;
    // The callback gets a reference to the shared `game`, which is cleared right afterwards; a
    // receiver that wants to keep it must copy it.
    const auto handGame = [&] {
        if (gameId >= 0)
            eachGame(game);
        for (int slot : touched)
            game.perCharacter[slot] = {};
        touched.clear();
    };
    while (query.next()) {
        // For rows of games 7, 7 and 9, game 7 is handed out when the first row of 9 arrives.
        if (query.value(0).toLongLong() != gameId) {
            handGame();
            gameId = query.value(0).toLongLong();
            game.speed = query.value(1).toInt();
        }
        const int slot = query.value(2).toInt() - historyFirstCode;
        // An out-of-range character is skipped, but its game is still handed out.
        if (slot < 0 || slot >= historyCodeCount)
            continue;
        CharacterTally& tally = game.perCharacter[slot];
        tally.targets = countOf(query.value(3));
        tally.targetsFailed = countOf(query.value(4));
        tally.timedHits = countOf(query.value(5));
        tally.reactionMsTotal = static_cast<uint64_t>(std::max<qint64>(query.value(6).toLongLong(), 0));
        touched.push_back(slot);
    }
    // No further row follows the last game to trigger its handover, so it is done here; without
    // rows nothing is handed.
    handGame();
}

} // namespace kelvoro
