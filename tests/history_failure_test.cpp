// A history file that is locked, damaged, read-only, unwritable or on a full disk: the save
// returns at once, the player hears of it once, and the file recovers when the cause goes.
#include "platform/history_failure.h"
#include "platform/history_journal.h"
#include "tests/support/history_support.h"
#include "tests/support/unusable_history.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace kelvoro::testing {
namespace {

using HistoryFailures = HistoryFileTest;

// The parameter is an index into unusableHistories, so each cause of failure becomes a test of its
// own.
class EachUnusableHistory : public HistoryFileTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(EachUnusableHistory, IsToldAndNeverWaitedFor)
{
    const UnusableHistory& cause = unusableHistories[GetParam()];
    // A first game makes sure that a good file exists before it is blocked. Messages up to this
    // point are dropped, so `told` counts only those of the two saves below.
    store->save(gameWith(5, {{'a', 1, 0}}));
    reopen();
    told.clear();

    const std::optional<Release> release = cause.block(path);
    // No release means that this cause could not be set up here, so there is nothing to check.
    if (!release)
        GTEST_SKIP() << "not checked here: " << cause.what;
    QElapsedTimer clock;
    clock.start();
    store->save(gameWith(10, {{'b', 2, 1}}));
    store->save(gameWith(15, {{'c', 3, 0}}));
    // The limit covers both saves together, so even a single 5 s wait would break it.
    EXPECT_LT(clock.elapsed(), 3000) << "a save must not wait for the file (Qt alone would wait 5 s for each)";
    // Games kept beside the file are told once; games that cannot be kept at all, each time.
    const bool keptAside = QFileInfo::exists(journalPath(path));
    (*release)();

    ASSERT_EQ(told.size(), keptAside ? 1u : 2u);
    for (const QString& message : told) {
        EXPECT_TRUE(message.contains(cause.reason)) << message.toStdString();
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(HistoryFailures, EachUnusableHistory,
                         ::testing::Range<size_t>(0, std::size(unusableHistories)), nameOfUnusableHistory);

TEST_F(HistoryFailures, LockedFileTakesTheNextGameOnceItIsFree)
{
    store->save(gameWith(5, {{'a', 1, 0}}));
    {
        RawHistory other(path, "other-program");
        // An exclusive SQLite transaction keeps other connections from writing, so the save of
        // game 10 fails and is told. Game 15 then brings it along without a second message, and
        // the order of play is kept.
        other.exec("BEGIN EXCLUSIVE");
        store->save(gameWith(10, {{'b', 1, 0}}));
        other.exec("ROLLBACK");
    }
    store->save(gameWith(15, {{'c', 1, 0}}));
    EXPECT_EQ(told.size(), 1u);

    std::vector<int> scores;
    for (const GamePoint& game : store->statistics().recentGames)
        scores.push_back(game.score);
    EXPECT_EQ(scores, (std::vector<int>{5, 10, 15})) << "the game the locked file could not take comes with the next";
}

TEST_F(HistoryFailures, HalfWrittenGameIsRolledBack)
{
    store->save(gameWith(5, {{'a', 1, 0}}));
    {
        // Another program reads: the game's rows go in, but the commit cannot get the file.
        RawHistory other(path, "other-program");
        other.exec("BEGIN");
        // BEGIN alone takes no lock in SQLite. The SELECT takes the read lock, and the open
        // transaction holds it until COMMIT.
        other.exec("SELECT COUNT(*) FROM games");
        store->save(gameWith(10, {{'b', 1, 0}}));
        other.exec("COMMIT");
    }
    ASSERT_EQ(told.size(), 1u);
    RawHistory raw(path);
    // One game and one key row are those of the first save, so nothing of the second is left in
    // either table. The next save then adds two games, the one held back and its own, which makes
    // three.
    EXPECT_EQ(raw.one("SELECT COUNT(*) FROM games").toInt(), 1);
    EXPECT_EQ(raw.one("SELECT COUNT(*) FROM key_counts").toInt(), 1);
    store->save(gameWith(15, {{'c', 1, 0}}));
    EXPECT_EQ(raw.one("SELECT COUNT(*) FROM games").toInt(), 3);
}

TEST_F(HistoryFailures, DamagedFileIsDescribedInTheStatisticsNotInAMessage)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // These bytes lack the header every SQLite database starts with, so the file cannot be read as
    // one. Closing it flushes them to disk before the store looks.
    file.write(QByteArray(8192, 'x'));
    file.close();

    const HistoryStatistics statistics = store->statistics();
    EXPECT_TRUE(statistics.problem.contains("damaged")) << statistics.problem.toStdString();
    EXPECT_TRUE(statistics.recentGames.empty());
    EXPECT_TRUE(told.empty());
}

TEST(HistoryFailureMessage, NamesTheCauseInPlainWords)
{
    const struct {
        const char* code;
        const char* reason;
    } cases[] = {
        {"5", "another program is using the file"},  {"6", "another program is using the file"},
        {"11", "damaged"},                           {"26", "damaged"},
        {"13", "the disk is full"},                  {"8", "cannot be written"},
        {"14", "cannot be written"},                 {"10", "the disk reported an error"},
        {"778", "the disk reported an error"},       {"1032", "cannot be written"}, // extended codes
        {"", "the driver's own words"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const QSqlError error("", "the driver's own words", QSqlError::StatementError, c.code);
        const QString message = describeFailure(HistoryFailure::fromSql(error), "/some/history.sqlite");
        EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();
        EXPECT_TRUE(message.contains("/some/history.sqlite"));
    }
}

} // namespace
} // namespace kelvoro::testing
