// Games are never dropped: a file another copy is writing is waited for a moment, a game the file
// cannot take is kept beside it and written with the next, and one that cannot be kept at all is
// told every time.
#include "platform/history_journal.h"
#include "platform/history_store.h"
#include "tests/support/history_support.h"
#include "tests/support/scoped_env.h"
#include "tests/support/unusable_history.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>

namespace kelvoro::testing {
namespace {

using HistoryJournal = HistoryFileTest;

// The scores keep the order in which the statistics give the recent games, oldest first, so one
// vector comparison finds a missing, doubled or misplaced game.
std::vector<int> scoresIn(SqliteHistory& store)
{
    std::vector<int> scores;
    for (const GamePoint& game : store.statistics().recentGames)
        scores.push_back(game.score);
    return scores;
}

TEST_F(HistoryJournal, CopiesEndingGamesAtTheSameMomentLoseNoGame)
{
    // Three writers with 12 games each must leave 36 rows in games, and 36 in key_counts as well,
    // because each game types a single character.
    constexpr int copies = 3, games = 12;
    std::atomic<int> told = 0;
    std::vector<std::thread> threads;
    for (int c = 0; c < copies; ++c)
        threads.emplace_back([&, c] {
            // Each thread opens its own store on the same path, so the writers meet only at the
            // file. The counter is atomic because callbacks may run in several threads at once.
            SqliteHistory copy(path, [&](const QString&) { ++told; });
            for (int g = 0; g < games; ++g)
                copy.save(gameWith(100 * c + g, {{'a', 1, 0}}));
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(told, 0);
    RawHistory raw(path);
    EXPECT_EQ(raw.one("SELECT COUNT(*) FROM games").toInt(), copies * games);
    EXPECT_EQ(raw.one("SELECT COUNT(*) FROM key_counts").toInt(), copies * games);
}

TEST_F(HistoryJournal, AFileHeldForAMomentIsWaitedFor)
{
    store->save(gameWith(5, {{'a', 1, 0}}));
    std::atomic<bool> holding = false;
    std::thread other([&] {
        RawHistory another(path, QStringLiteral("another-copy"));
        another.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        holding = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(SqliteHistory::busyTimeoutMs / 4));
        another.exec(QStringLiteral("COMMIT"));
    });
    // Without this wait the save could run before the lock is taken, and the test would pass
    // without any waiting having happened.
    while (!holding)
        std::this_thread::yield();
    store->save(gameWith(10, {{'b', 1, 0}}));
    other.join();
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(scoresIn(*store), (std::vector<int>{5, 10}));
}

TEST_F(HistoryJournal, GameTheFileCannotTakeIsWrittenWithTheNextEvenAfterARestart)
{
    store->save(gameWith(5, {{'a', 1, 0}}));
    {
        RawHistory other(path, QStringLiteral("other-program"));
        other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        QElapsedTimer clock;
        clock.start();
        // The lock belongs to this same thread and cannot be released while save runs, so the call
        // has to give up by itself and put the game in the journal.
        store->save(gameWith(10, {{'b', 2, 1}}));
        EXPECT_LT(clock.elapsed(), 1500) << "the player does not wait for the file";
        other.exec(QStringLiteral("ROLLBACK"));
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].contains("kept beside it")) << told[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(journalPath(path)));

    reopen(); // the program ends and starts again
    // The first save that succeeds writes the kept game before its own, which gives 5, 10, 15, and
    // then the journal is gone.
    store->save(gameWith(15, {{'c', 1, 0}}));
    EXPECT_EQ(scoresIn(*store), (std::vector<int>{5, 10, 15}));
    EXPECT_FALSE(QFileInfo::exists(journalPath(path)));
    RawHistory raw(path);
    // Character 98 is 'b', typed wrong once in the game that went through the journal, so the
    // counts per character survive the detour as well as the score.
    EXPECT_EQ(raw.one("SELECT wrong_keys FROM key_counts WHERE character = 98").toInt(), 1);
}

TEST_F(HistoryJournal, GameThatCannotBeKeptAtAllIsToldEachTimeAndWrittenWhenItCanBe)
{
    const QString folder = unusable::folderOf(path);
    ASSERT_TRUE(QDir().mkpath(folder));
    // Mode 0555 lets the folder be read and entered but not written, so neither the database nor a
    // journal beside it can be created.
    const Release release = unusable::withoutRoot({{QFileInfo(folder).absolutePath(), 0755}, {folder, 0555}});
    if (::faccessat(AT_FDCWD, folder.toLocal8Bit().constData(), W_OK, AT_EACCESS) == 0) {
        release();
        GTEST_SKIP() << "the folder stays writable here";
    }
    store->save(gameWith(10, {{'a', 1, 0}}));
    store->save(gameWith(20, {{'b', 1, 0}}));
    release();
    ASSERT_EQ(told.size(), 2u);
    for (const QString& message : told)
        EXPECT_TRUE(message.contains("could not be kept")) << message.toStdString();

    // Games 10 and 20 reached no file, so the store itself has held them. The next save that works
    // writes them first, in the order played, and tells nothing more.
    store->save(gameWith(30, {{'c', 1, 0}}));
    EXPECT_EQ(told.size(), 2u);
    EXPECT_EQ(scoresIn(*store), (std::vector<int>{10, 20, 30}));
}

TEST_F(HistoryJournal, PipeAtTheFilesNameIsToldForWhatItIs)
{
    ASSERT_TRUE(QDir().mkpath(unusable::folderOf(path)));
    ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    store->save(gameWith(10, {{'a', 1, 0}}));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].contains("not a file")) << told[0].toStdString();
    EXPECT_TRUE(store->statistics().problem.contains("not a file"));

    ASSERT_TRUE(QFile::remove(path));
    store->save(gameWith(20, {{'b', 1, 0}}));
    EXPECT_EQ(scoresIn(*store), (std::vector<int>{10, 20}));
}

TEST_F(HistoryJournal, FoldersAreMadePrivateAsTheLaunchersAre)
{
    const QString nested = dir.path() + QStringLiteral("/share/kelvoro/history.sqlite");
    SqliteHistory(nested, {}).save(gameWith(10, {{'a', 1, 0}}));
    for (const QString& folder : {dir.path() + QStringLiteral("/share"), dir.path() + QStringLiteral("/share/kelvoro")}) {
        struct stat info {};
        ASSERT_EQ(::stat(folder.toLocal8Bit().constData(), &info), 0);
        // st_mode also holds the file type; the mask leaves the permission bits, and 0700 gives
        // access to the owner alone.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder.toStdString();
    }
}

TEST(HistoryPath, ARelativeDataHomeIsIgnoredAsForTheRecordFile)
{
    ScopedEnv home("HOME", "/home/player");
    // The XDG rules have programs ignore a relative path here, so the default falls back to
    // .local/share under HOME.
    ScopedEnv xdg("XDG_DATA_HOME", "share");
    EXPECT_EQ(HistoryStore::defaultPath(), "/home/player/.local/share/kelvoro/history.sqlite");
}

TEST(JournalText, KeepsEveryFieldAndSkipsWhatIsNoGame)
{
    FinishedGame game = gameWith(-7, {{' ', 3, 1}, {'~', 0, 2}});
    game.ending = GameEnding::KeySetChanged;
    game.layout = QStringLiteral("de(nodeadkeys)");
    game.shape = KeyboardShape::Iso;
    game.lastLevel = 19;
    game.durationMs = 123'456'789'012;
    // The values are right, wrong, targets, failed targets, timed hits and total reaction time.
    // Both 5,000,000,000 ms and the duration above are too large for 32 bits.
    game.perCharacter['f' - historyFirstCode] = {0, 0, 4, 3, 1, 5'000'000'000};
    const std::vector<FinishedGame> read = journalGames(journalText({game, gameWith(3)}));
    ASSERT_EQ(read.size(), 2u);
    // Comparing texts covers each field the writer puts out, but a field it left out would be
    // missing on both sides, which is why some fields are also checked one by one.
    EXPECT_EQ(journalText({read[0]}), journalText({game}));
    EXPECT_EQ(read[0].perCharacter[0].right, 3u);
    EXPECT_EQ(read[0].perCharacter['~' - historyFirstCode].wrong, 2u);
    EXPECT_EQ(read[0].shape, KeyboardShape::Iso);

    // Journals written before the shapes name no shape: their games were played on ANSI.
    QByteArray withoutShape = journalText({game});
    // Renaming the key hides the shape from the reader. The game was written as ISO, so the ANSI
    // read back can only be the default.
    withoutShape.replace("\"shape\"", "\"unknown\"");
    ASSERT_EQ(journalGames(withoutShape).size(), 1u);
    EXPECT_EQ(journalGames(withoutShape)[0].shape, KeyboardShape::Ansi);
    EXPECT_EQ(journalGames(withoutShape)[0].layout, "de(nodeadkeys)");

    const CharacterTally& f = read[0].perCharacter['f' - historyFirstCode];
    EXPECT_EQ(f.targets, 4u);
    EXPECT_EQ(f.targetsFailed, 3u);
    EXPECT_EQ(f.timedHits, 1u);
    EXPECT_EQ(f.reactionMsTotal, 5'000'000'000u);

    // A journal written before targets were counted.
    const std::vector<FinishedGame> older = journalGames(
        R"([{"endedAt":1,"layout":"us-qwerty","ending":"abort","right":2,"wrong":1,"characters":[[102,2,1]]}])");
    // The entry [102,2,1] is code 102, 'f', with 2 right and 1 wrong; the target counts absent
    // from it are read as zero.
    ASSERT_EQ(older.size(), 1u);
    EXPECT_EQ(older[0].perCharacter['f' - historyFirstCode].right, 2u);
    EXPECT_EQ(older[0].perCharacter['f' - historyFirstCode].wrong, 1u);
    EXPECT_EQ(older[0].perCharacter['f' - historyFirstCode].targets, 0u);

    EXPECT_TRUE(journalGames("not a journal").empty());
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end.
    EXPECT_TRUE(journalGames(QByteArray("\0\xff", 2)).empty());
    QByteArray oneBroken = journalText({game, gameWith(3)});
    // The first game's ending is written as "key set". Once that text is unknown, only this game
    // is dropped and the one with score 3 is still read.
    oneBroken.replace("\"key set\"", "\"no such ending\"");
    ASSERT_EQ(journalGames(oneBroken).size(), 1u);
    EXPECT_EQ(journalGames(oneBroken)[0].score, 3);
}

} // namespace
} // namespace kelvoro::testing
