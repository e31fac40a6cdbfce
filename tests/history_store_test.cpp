// The history file: what a game's rows hold, the schema and its upgrade, the statistics read back.
#include "core/adaptive_practice.h"
#include "platform/history_schema.h"
#include "platform/history_store.h"
#include "tests/support/history_support.h"
#include "tests/support/scoped_env.h"

#include <QFileInfo>

namespace kelvoro::testing {
namespace {

using HistoryStore = HistoryFileTest;

TEST_F(HistoryStore, GameIsOneRowWithItsCountsPerTargetCharacter)
{
    // The right counts add up to 21. The wrong ones are 1 and 3, plus the keystroke without a
    // target, so 5. That makes 21 of 26, or 80.8 percent, stored as the whole number 80.
    FinishedGame game = gameWith(85, {{'f', 12, 1}, {'j', 9, 0}, {' ', 0, 3}});
    game.countWrong(-1); // typed before the first target: in the totals only
    // A time already set is stored as it is, which lets the test compare an exact value.
    game.endedAt = 1'765'000'000;
    game.layout = QStringLiteral("fr(bepo)");
    game.shape = KeyboardShape::Iso;
    game.speed = 750;
    game.startLevel = 3;
    game.lastLevel = 5;
    game.durationMs = 95'500;
    game.ending = GameEnding::Aborted;
    store->save(game);
    EXPECT_TRUE(told.empty());

    RawHistory raw(path);
    EXPECT_EQ(raw.one("SELECT COUNT(*) FROM games").toInt(), 1);
    // The query finds the connection by name, so raw must be open before this line and stay alive
    // while the rows are read.
    QSqlQuery row(QSqlDatabase::database("raw-history"));
    ASSERT_TRUE(row.exec("SELECT ended_at, layout, speed_ms, start_level, last_level, score, right_keys,"
                         " wrong_keys, accuracy, duration_ms, ending, keyboard_shape FROM games"));
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toLongLong(), 1'765'000'000);
    EXPECT_EQ(row.value(1).toString(), "fr(bepo)");
    EXPECT_EQ(row.value(11).toString(), "iso");
    EXPECT_EQ(row.value(2).toInt(), 750);
    EXPECT_EQ(row.value(3).toInt(), 3);
    EXPECT_EQ(row.value(4).toInt(), 5);
    EXPECT_EQ(row.value(5).toInt(), 85);
    EXPECT_EQ(row.value(6).toInt(), 21);
    EXPECT_EQ(row.value(7).toInt(), 5);
    EXPECT_EQ(row.value(8).toInt(), 80);
    EXPECT_EQ(row.value(9).toLongLong(), 95'500);
    EXPECT_EQ(row.value(10).toString(), "abort");

    QSqlQuery counts(QSqlDatabase::database("raw-history"));
    ASSERT_TRUE(counts.exec("SELECT character, right_keys, wrong_keys FROM key_counts ORDER BY character"));
    std::vector<std::tuple<int, int, int>> found;
    while (counts.next())
        found.emplace_back(counts.value(0).toInt(), counts.value(1).toInt(), counts.value(2).toInt());
    // The space has a row although it was only typed wrong. Characters without keystrokes have
    // none, and neither does the keystroke without a target.
    const std::vector<std::tuple<int, int, int>> expected{{' ', 0, 3}, {'f', 12, 1}, {'j', 9, 0}};
    EXPECT_EQ(found, expected);
}

TEST_F(HistoryStore, TextIsStoredAsGivenNeverAsPartOfTheStatement)
{
    FinishedGame game = gameWith(5, {{'a', 1, 0}});
    // The quote and bracket would close a text value pasted into an INSERT, and the rest would
    // drop the table. Reading the same text back shows that the table still stands and the value
    // was kept whole.
    game.layout = QStringLiteral("x'); DROP TABLE games; --");
    store->save(game);
    RawHistory raw(path);
    EXPECT_EQ(raw.one("SELECT layout FROM games").toString(), game.layout);
}

TEST_F(HistoryStore, NothingIsOpenedOrCreatedBeforeItIsNeeded)
{
    EXPECT_FALSE(QFileInfo::exists(path));
    // Both ways of reading are tried before any save. Each must treat an absent file as an empty
    // history and leave the problem text empty, not report an error.
    const HistoryStatistics empty = store->statistics();
    const PracticeHistory noPractice = readPractice(*store, handWrittenLayout(LayoutId::UsQwerty));
    EXPECT_FALSE(QFileInfo::exists(path)) << "looking at an empty history must not create the file";
    EXPECT_TRUE(noPractice.problem.isEmpty());
    // With no games to learn from, the practice starts with its first seven keys.
    EXPECT_EQ(noPractice.practice.keysInPlay().size(), 7u);
    EXPECT_EQ(empty.gamesRecorded, 0);
    EXPECT_TRUE(empty.recentGames.empty());
    EXPECT_TRUE(empty.problem.isEmpty());
}

TEST_F(HistoryStore, NewFileIsAtTheCurrentSchemaVersion)
{
    store->save(gameWith(5, {{'a', 1, 0}}));
    RawHistory raw(path);
    // SQLite sets user_version to 0 in a new database, so the store has to write the number itself
    // when it makes the tables. A later start decides by it whether to upgrade or leave the file
    // alone.
    EXPECT_EQ(raw.one("PRAGMA user_version").toInt(), historySchemaVersion);
}

// A history written before layouts could be chosen: its games keep their counts and are
// marked as played on US QWERTY, on the ANSI keyboard.
TEST_F(HistoryStore, VersionOneFileIsUpgradedAndKeepsItsGames)
{
    // SQLite creates a missing file but not a missing folder, and the store has not saved anything
    // yet that would have made one.
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        RawHistory old(path);
        // These are the tables of version 1: games has neither layout nor keyboard_shape, and
        // key_counts has no target columns. They are spelled out here so that later changes to the
        // schema cannot alter what the upgrade is tested on.
        old.exec("CREATE TABLE games (id INTEGER PRIMARY KEY, ended_at INTEGER NOT NULL, speed_ms INTEGER NOT NULL,"
                 " start_level INTEGER NOT NULL, last_level INTEGER NOT NULL, score INTEGER NOT NULL,"
                 " right_keys INTEGER NOT NULL, wrong_keys INTEGER NOT NULL, accuracy INTEGER NOT NULL,"
                 " duration_ms INTEGER NOT NULL, ending TEXT NOT NULL)");
        old.exec("CREATE TABLE key_counts (game_id INTEGER NOT NULL REFERENCES games(id),"
                 " character INTEGER NOT NULL, right_keys INTEGER NOT NULL, wrong_keys INTEGER NOT NULL,"
                 " PRIMARY KEY (game_id, character)) WITHOUT ROWID");
        old.exec("INSERT INTO games VALUES (1, 1700000000, 1000, 1, 2, 140, 30, 2, 93, 60000, 'game over')");
        // Character 114 is 'r', with 5 right and 2 wrong; the game saved below adds 1 right and 3
        // wrong to the same character.
        old.exec("INSERT INTO key_counts VALUES (1, 114, 5, 2)");
        old.exec("PRAGMA user_version = 1");
    }

    FinishedGame game = gameWith(20, {{'r', 1, 3}});
    game.layout = QStringLiteral("us(colemak)");
    // The first save opens the file, so it has to bring the old tables up to date before it can
    // insert a row with a layout.
    store->save(game);
    EXPECT_TRUE(told.empty());

    RawHistory raw(path);
    EXPECT_EQ(raw.one("PRAGMA user_version").toInt(), historySchemaVersion);
    std::vector<QString> layouts;
    // The two columns are joined into one text because the loop takes a single value from each
    // row.
    for (const QVariant& v : raw.exec("SELECT layout || ' ' || keyboard_shape FROM games ORDER BY id"))
        layouts.push_back(v.toString());
    EXPECT_EQ(layouts, (std::vector<QString>{"us-qwerty ansi", "us(colemak) ansi"}));

    const HistoryStatistics statistics = store->statistics();
    EXPECT_EQ(statistics.gamesRecorded, 2);
    ASSERT_EQ(statistics.recentErrors.size(), 1u);
    EXPECT_EQ(statistics.recentErrors[0].code, 'r');
    // The sums are 5 + 1 right and 2 + 3 wrong. The error rates put games from different layouts
    // together, unlike the practice, which is read for one layout.
    EXPECT_EQ(statistics.recentErrors[0].right, 6);
    EXPECT_EQ(statistics.recentErrors[0].wrong, 5);

    // Its keystrokes say nothing of its targets' times: the old game is no practice.
    EXPECT_EQ(raw.one("SELECT targets FROM key_counts WHERE game_id = 1").toInt(), 0);
    const PracticeHistory practice = readPractice(*store, handWrittenLayout(LayoutId::UsQwerty));
    EXPECT_TRUE(practice.problem.isEmpty());
    // The old game has no targets, and the new one was played on Colemak, so nothing measures r
    // for US QWERTY.
    EXPECT_FALSE(practice.practice.skill('r').isMeasured());
}

TEST_F(HistoryStore, FileFromANewerVersionIsLeftAloneAndSaidOnce)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        RawHistory newer(path);
        newer.exec("CREATE TABLE future (x)");
        newer.exec("PRAGMA user_version = 99");
    }
    // Both saves meet the same newer file, but the player is told only for the first. Each reading
    // still names the reason in the problem field of its result.
    store->save(gameWith(5, {{'a', 1, 0}}));
    store->save(gameWith(5, {{'a', 1, 0}}));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].contains("newer version")) << told[0].toStdString();
    EXPECT_TRUE(store->statistics().problem.contains("newer version"));
    EXPECT_TRUE(readPractice(*store, handWrittenLayout(LayoutId::UsQwerty)).problem.contains("newer version"));

    RawHistory raw(path);
    EXPECT_EQ(raw.one("PRAGMA user_version").toInt(), 99);
    // The table made above is still the only entry in the schema, so the store added none of its
    // own before giving up.
    EXPECT_EQ(raw.exec("SELECT name FROM sqlite_master").size(), 1u);
}

TEST_F(HistoryStore, ChartTakesTheLatestHundredGamesOldestFirst)
{
    // Five more games are saved than the chart holds, so games 1 to 5 fall off and the chart
    // begins with game 6: score 60, with 18 right and 6 wrong. The rising end times make the order
    // visible.
    for (int i = 1; i <= chartedGames + 5; ++i) {
        FinishedGame game = gameWith(i * 10, {{'a', 3 * i, i}});
        game.endedAt = 1'800'000'000 + i;
        game.durationMs = 30'000;
        store->save(game);
    }
    const HistoryStatistics statistics = store->statistics();
    EXPECT_EQ(statistics.gamesRecorded, chartedGames + 5);
    ASSERT_EQ(statistics.recentGames.size(), size_t(chartedGames));
    const GamePoint& first = statistics.recentGames.front();
    EXPECT_EQ(first.endedAt, 1'800'000'006);
    EXPECT_EQ(first.score, 60);
    EXPECT_DOUBLE_EQ(first.accuracy, 75.0);         // 18 right, 6 wrong
    EXPECT_DOUBLE_EQ(first.charsPerMinute, 36.0);   // 18 right in half a minute
    EXPECT_EQ(statistics.recentGames.back().endedAt, 1'800'000'000 + chartedGames + 5);
}

TEST_F(HistoryStore, ErrorRatesCoverOnlyTheLatestTwentyGames)
{
    // With this game there is one more than the error rates cover. If it were still counted, q
    // with its 50 misses would appear and the list would have three entries.
    store->save(gameWith(0, {{'q', 0, 50}})); // long ago: forgotten by the error rates
    for (int i = 0; i < errorRateGames; ++i)
        store->save(gameWith(10, {{'a', 4, 1}, {'s', 5, 0}}));
    const HistoryStatistics statistics = store->statistics();
    ASSERT_EQ(statistics.recentErrors.size(), 2u);
    EXPECT_EQ(statistics.recentErrors[0].code, 'a');
    EXPECT_EQ(statistics.recentErrors[0].right, 4 * errorRateGames);
    EXPECT_EQ(statistics.recentErrors[0].wrong, errorRateGames);
    EXPECT_EQ(statistics.recentErrors[1].code, 's');
    // The s was typed without a miss, so it has an entry among the errors but is not a weak
    // character.
    EXPECT_EQ(weakestCharacters(statistics.recentErrors, practisedWeakKeys), std::vector<int>{'a'});
}

// Games with their targets, on two layouts, the older ones under the layouts' short ids and the
// newer ones under their xkb-data names; the same games folded in memory are the reference.
TEST_F(HistoryStore, PracticeReadBackIsThePracticeOfTheGamesPlayedOnThatLayout)
{
    AdaptivePractice expected(handWrittenLayout(LayoutId::UsQwerty));
    // The layout's name changes at game 15 and the speed at game 20, so the reading has to join
    // both names, and both speeds, into one practice in the order played.
    for (int i = 0; i < 30; ++i) {
        FinishedGame game = gameWith(10, {{'r', 3, 1}});
        game.layout = i < 15 ? QStringLiteral("us-qwerty") : QStringLiteral("us");
        game.speed = i < 20 ? 1000 : 750;
        for (char c : std::string_view("rfvujm ")) {
            // The v starts slow at 900 ms and gets 25 ms faster with each game, down to 175 in the
            // last. The other characters stay between 300 and 329 ms.
            const uint32_t reaction = c == 'v' ? 900 - 25 * i : 300 + i;
            game.perCharacter[c - historyFirstCode].targets += 10;
            // In the first ten games v also fails 3 of its 10 targets, so its share of failures
            // has to fall over time too.
            game.perCharacter[c - historyFirstCode].targetsFailed += c == 'v' && i < 10 ? 3 : 0;
            game.perCharacter[c - historyFirstCode].timedHits += 9;
            // The total is the mean times the nine timed hits, so dividing it by them gives the
            // reaction time back exactly.
            game.perCharacter[c - historyFirstCode].reactionMsTotal += 9 * reaction;
        }
        game.perCharacter['t' - historyFirstCode].targets = 2; // only missed: no keystroke at all
        game.perCharacter['t' - historyFirstCode].targetsFailed = 2;
        store->save(game);
        expected.addGame(game);
        // Two games are stored again as Dvorak, one under each kind of name, and are not added to
        // the expected practice. Their r has a total of 1 ms, far from any real value, so a mix-up
        // of layouts would show at once.
        if (i == 5 || i == 25) {
            FinishedGame other = game;
            other.layout = i == 5 ? QStringLiteral("dvorak") : QStringLiteral("us(dvorak)");
            other.perCharacter['r' - historyFirstCode].reactionMsTotal = 1;
            store->save(other);
        }
    }
    // A reopened store has to take the games from the file, not from anything the first one still
    // held.
    reopen();
    const PracticeHistory read = readPractice(*store, handWrittenLayout(LayoutId::UsQwerty));
    EXPECT_TRUE(read.problem.isEmpty());
    ASSERT_GT(expected.keysInPlay().size(), 7u) << "the games must take the practice past its first keys";
    EXPECT_EQ(std::vector<int>(read.practice.keysInPlay().begin(), read.practice.keysInPlay().end()),
              std::vector<int>(expected.keysInPlay().begin(), expected.keysInPlay().end()));
    for (char c : std::string_view("rfvujm t")) {
        SCOPED_TRACE(c);
        EXPECT_DOUBLE_EQ(read.practice.skill(c).reactionMs(), expected.skill(c).reactionMs());
        EXPECT_DOUBLE_EQ(read.practice.skill(c).failedShare(), expected.skill(c).failedShare());
        EXPECT_EQ(read.practice.hasReachedConfidence(c), expected.hasReachedConfidence(c));
    }
    // The t has targets but not one keystroke, so its row must have been stored for the targets
    // alone.
    EXPECT_TRUE(read.practice.skill('t').isMeasured());

    const PracticeHistory dvorak = readPractice(*store, handWrittenLayout(LayoutId::Dvorak));
    // A total of 1 ms over nine timed hits is 1/9 ms, and a mean over equal games stays at that
    // value.
    EXPECT_NEAR(dvorak.practice.skill('r').reactionMs(), 1.0 / 9, 1e-9) << "the one game played on Dvorak";

    const HistoryStatistics statistics = store->statistics();
    // The t has zero right and zero wrong keystrokes, so a rate for it would divide by zero; the
    // statistics leave it out although its row exists.
    EXPECT_TRUE(std::none_of(statistics.recentErrors.begin(), statistics.recentErrors.end(),
                             [](const CharacterErrors& e) { return e.code == 't'; }))
        << "a character never typed has no error rate";
}

TEST_F(HistoryStore, GamesSurviveARestart)
{
    store->save(gameWith(40, {{'k', 2, 1}}));
    reopen();
    // The second save must find the existing tables and add to them. Making them anew would lose
    // the first game.
    store->save(gameWith(50, {{'k', 1, 0}}));
    const HistoryStatistics statistics = store->statistics();
    ASSERT_EQ(statistics.recentGames.size(), 2u);
    EXPECT_EQ(statistics.recentGames[0].score, 40);
    EXPECT_EQ(statistics.recentGames[1].score, 50);
}

TEST(HistoryPath, LivesInTheDesktopsDataDirectory)
{
    QTemporaryDir data;
    ScopedEnv xdg("XDG_DATA_HOME", data.path().toStdString());
    // The full name is needed because in this file the plain HistoryStore is the alias of the test
    // fixture.
    EXPECT_EQ(kelvoro::HistoryStore::defaultPath(), data.path() + "/kelvoro/history.sqlite");
}

} // namespace
} // namespace kelvoro::testing
