// Copies of the game sharing one record file, and everything else that may lie at its name:
// every confirmed name of every copy is kept, a score is in the file from the moment it
// qualifies, and nothing but a record file is ever written over.
#include "core/high_score_table.h"
#include "core/record_image.h"
#include "core/record_keeping.h"
#include "screens/effect_runner.h"
#include "tests/game_test_support.h"
#include "tests/scores_support.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace kelvoro::testing {
namespace {

QByteArray imageBytes(const HighScoreTable& table)
{
    const RecordImage image = packRecord(table.scores, table.holders);
    return QByteArray(reinterpret_cast<const char*>(image.data()), qsizetype(image.size()));
}

// The rows of a table as "name:score", best first.
std::vector<std::string> rowsOf(const int32_t (&scores)[placeCount], const char (&holders)[placeCount][nameSize])
{
    std::vector<std::string> rows;
    for (int i = 0; i < placeCount; ++i)
        rows.push_back(std::string(holders[i]) + ':' + std::to_string(scores[i]));
    return rows;
}

std::vector<std::string> rowsInFile()
{
    HighScoreTable table;
    const QByteArray bytes = recordBytes();
    EXPECT_EQ(bytes.size(), 223);
    const RecordImage image = recordImage(reinterpret_cast<const uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    EXPECT_TRUE(unpackRecord(image, table.scores, table.holders));
    return rowsOf(table.scores, table.holders);
}

// Every copy of the game in the directory: its own state and window on the shared doubles.
struct Copy {
    GameState state;
    std::unique_ptr<GameWindow> window = std::make_unique<GameWindow>(state);
    std::unique_ptr<GameSession> game = std::make_unique<GameSession>(state, *window);

    void start()
    {
        game->start().setUp();
        Canvas dc = window->surface();
        game->paintScreen(dc);
    }
    // The bar runs out on a game with `score`: what the target tick does at its last step.
    void endGameWith(int32_t score)
    {
        state.play.running = true;
        state.play.over = false;
        state.play.timeGauge = 0;
        state.play.score = score;
        game->tick(targetTimer);
    }
    void type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            game->typeKey(uint16_t(*c));
    }
    std::vector<std::string> rows() const { return rowsOf(state.table.scores, state.table.holders); }
};

class SharedRecord : public GameFixture {
protected:
    SharedRecord() { fake.dialogs.boxes.clear(); }

    std::vector<std::string> boxTexts() const
    {
        std::vector<std::string> texts;
        for (const ShownBox& box : fake.dialogs.boxes)
            texts.push_back(box.text.toStdString());
        return texts;
    }

    static QStringList entries()
    {
        return QDir().entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

const std::vector<std::string> defaultRows = {"Kelvoro:100", "Kelvoro:90", "Kelvoro:80", "Kelvoro:70", "Kelvoro:60",
                                              "Kelvoro:50",  "Kelvoro:40", "Kelvoro:30", "Kelvoro:20", "Kelvoro:10"};

TEST_F(SharedRecord, TwoCopiesNamingScoresAtOnceKeepBothNames)
{
    putRecordBytes(imageBytes(HighScoreTable{}));
    Copy a, b;
    a.start();
    b.start();
    a.endGameWith(25);
    b.endGameWith(30);
    ASSERT_TRUE(a.state.play.awaitingName && b.state.play.awaitingName);
    a.type("FIRST\r");
    b.type("SECOND\r");

    const std::vector<std::string> both = {"Kelvoro:100", "Kelvoro:90", "Kelvoro:80", "Kelvoro:70", "Kelvoro:60",
                                           "Kelvoro:50",  "Kelvoro:40", "Kelvoro:30", "SECOND:30",  "FIRST:25"};
    EXPECT_EQ(rowsInFile(), both);
    EXPECT_EQ(b.rows(), both) << "the second copy shows the table with the first copy's name";
    EXPECT_TRUE(boxTexts().empty());

    // The first copy's next score goes into the table as the file has it, the other copy's name
    // included; FIRST drops out by the table's own rule.
    a.endGameWith(95);
    a.type("THIRD\r");
    const std::vector<std::string> all = {"Kelvoro:100", "THIRD:95",   "Kelvoro:90", "Kelvoro:80", "Kelvoro:70",
                                          "Kelvoro:60",  "Kelvoro:50", "Kelvoro:40", "Kelvoro:30", "SECOND:30"};
    EXPECT_EQ(rowsInFile(), all);
    EXPECT_EQ(a.rows(), all);
}

TEST_F(SharedRecord, EqualScoresOfTwoCopiesAreBothNamed)
{
    putRecordBytes(imageBytes(HighScoreTable{}));
    Copy a, b;
    a.start();
    b.start();
    a.endGameWith(55);
    b.endGameWith(55);
    b.type("BOB\r"); // the later entry is named first
    a.type("ANN\r");
    const std::vector<std::string> rows = rowsInFile();
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "ANN:55") + std::count(rows.begin(), rows.end(), "BOB:55"), 2)
        << ::testing::PrintToString(rows);
    EXPECT_EQ(rows[7], "Kelvoro:50");
}

TEST_F(SharedRecord, ScoreThatOtherCopiesPushedOutIsNotAskedForAName)
{
    HighScoreTable low;
    putRecordBytes(imageBytes(low));
    Copy a;
    a.start();
    // Meanwhile another copy fills the table with better scores.
    HighScoreTable high;
    for (int i = 0; i < placeCount; ++i)
        high.scores[i] = 1000 - i;
    putRecordBytes(imageBytes(high));

    a.endGameWith(15);
    EXPECT_FALSE(a.state.play.awaitingName);
    EXPECT_EQ(a.state.play.keyReceiver, KeyReceiver::HighScoreList);
    EXPECT_EQ(a.rows(), rowsOf(high.scores, high.holders)) << "the list shows the table the file holds";
    EXPECT_EQ(recordBytes(), imageBytes(high));
}

TEST_F(SharedRecord, StartUpNeverWritesOverATableAnotherCopyWroteSince)
{
    HighScoreTable other;
    other.scores[0] = 4242;
    std::strcpy(other.holders[0], "OTHER");
    // No file yet: the start says so in a box, and while the box is open another copy writes.
    fake.dialogs.whileOpen = [&] { putRecordBytes(imageBytes(other)); };
    Copy a;
    a.start();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Error in reading file"});
    EXPECT_EQ(recordBytes(), imageBytes(other));
    EXPECT_EQ(a.rows(), rowsOf(other.scores, other.holders)) << "the copy takes the newer table";
}

// A kill, a power cut or a display that goes away during the name entry: the score is in the
// file already, under the name confirmed so far.
TEST_F(SharedRecord, ScoreIsInTheFileFromTheMomentItQualifies)
{
    putRecordBytes(imageBytes(HighScoreTable{}));
    Copy a;
    a.start();
    WatchedClock clock;
    platform().clock = &clock;
    std::vector<std::string> duringThePause;
    clock.onSleep = [&](uint32_t) {
        if (duringThePause.empty())
            duringThePause = rowsInFile();
    };
    a.endGameWith(65);
    platform().clock = &fake.clock;
    const std::vector<std::string> unnamed = {"Kelvoro:100", "Kelvoro:90", "Kelvoro:80", "Kelvoro:70", ":65",
                                              "Kelvoro:60",  "Kelvoro:50", "Kelvoro:40", "Kelvoro:30", "Kelvoro:20"};
    EXPECT_EQ(duringThePause, unnamed) << "written before the game-over screen's pause";
    a.type("ZOE");
    EXPECT_EQ(rowsInFile(), unnamed);
    a.type("\r");
    std::vector<std::string> named = unnamed;
    named[4] = "ZOE:65";
    EXPECT_EQ(rowsInFile(), named);
    EXPECT_TRUE(boxTexts().empty());
}

// A table that fails its check is replaced at start-up, as the rule says, but kept beside it.
TEST_F(SharedRecord, RejectedTableIsKeptBesideTheFile)
{
    HighScoreTable table;
    table.scores[3] = 77;
    QByteArray rejected = imageBytes(table);
    rejected[54 + 4 * 3] = char(rejected[54 + 4 * 3] ^ 0x01); // one flipped bit in place 4's score
    putRecordBytes(rejected);
    Copy a;
    a.start();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"High Scores List is invalid"});
    EXPECT_EQ(a.state.table.scores[0], 1000);
    EXPECT_EQ(rowsInFile()[0], "anonymous:1000");
    QFile kept(QStringLiteral("kelvoro.rec.rejected"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), rejected);
    kept.close();

    // A later rejected table replaces the one kept before.
    QByteArray later = imageBytes(HighScoreTable{});
    later[54] = char(later[54] ^ 0x10);
    putRecordBytes(later);
    fake.dialogs.boxes.clear();
    Copy b;
    b.start();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"High Scores List is invalid"});
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), later);
    EXPECT_EQ(entries(), (QStringList{"kelvoro.rec", "kelvoro.rec.rejected"}));
}

// What a planted link points to: another program's file, a file to be made anywhere.
TEST_F(SharedRecord, LinkToAnythingButARecordFileIsNeverWrittenThrough)
{
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("elsewhere")));
    const struct {
        const char* what;
        QByteArray bytes; // what the linked file holds; null: there is none
    } cases[] = {
        {"a short text file", "export PATH=$HOME/bin:$PATH\n"},
        {"a text file of a few kilobytes", QByteArray("some of the player's own words\n").repeated(200)},
        {"a file not made yet", QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString target = QStringLiteral("elsewhere/file");
        QFile::remove(target);
        if (!c.bytes.isNull()) {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        ::unlink(recordFileName);
        ASSERT_EQ(::symlink("elsewhere/file", recordFileName), 0);
        fake.dialogs.boxes.clear();

        Copy a;
        a.start();
        EXPECT_EQ(boxTexts(), std::vector<std::string>{"Error in reading file"});
        EXPECT_EQ(a.rows(), defaultRows) << "the defaults stay in memory";
        // A game's score: kept in memory, and the name's confirmation is refused with a box.
        a.endGameWith(45);
        a.type("KEPT\r");
        EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Error in reading file", "Error in writing file"}));
        EXPECT_EQ(a.rows()[6], "KEPT:45");

        QFile file(target);
        EXPECT_EQ(file.exists(), !c.bytes.isNull());
        if (file.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(file.readAll(), c.bytes);
        }
        EXPECT_EQ(entries(), (QStringList{"elsewhere", "kelvoro.rec"}));
    }
}

// In a directory everyone may write to, such as /tmp, anyone may plant a link at the name: it
// is followed only when it is the player's own or the directory owner's.
TEST_F(SharedRecord, InASharedStickyDirectoryOnlyTheOwnersLinksAreFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to plant a link that belongs to someone else";
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("shared")));
    ASSERT_EQ(::chmod("shared", 01777), 0);
    const QByteArray table = imageBytes(HighScoreTable{});
    {
        QFile file(QStringLiteral("target.rec"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(table);
    }
    const std::string link = "shared/" + std::string(recordFileName);
    ASSERT_EQ(::symlink("../target.rec", link.c_str()), 0);
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral("shared")));

    const struct {
        const char* owner;
        uid_t uid;
        bool followed;
    } cases[] = {
        {"someone else", 65534, false},
        {"the player", ::geteuid(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owner);
        ASSERT_EQ(::lchown(recordFileName, c.uid, c.uid), 0);
        fake.dialogs.boxes.clear();
        Copy a;
        a.start();
        a.state.table.scores[0] = 5000;
        a.game->runner().perform(writeTable(a.state));
        QFile file(QStringLiteral("../target.rec"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        if (c.followed) {
            EXPECT_TRUE(boxTexts().empty());
            EXPECT_EQ(file.readAll(), imageBytes(a.state.table));
        } else {
            EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Error in reading file", "Error in writing file"}));
            EXPECT_EQ(file.readAll(), table);
        }
    }
}

pid_t deadProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(SharedRecord, TemporaryFilesOfWritersThatDiedAreRemovedByTheNextWrite)
{
    putRecordBytes(imageBytes(HighScoreTable{}));
    const QString dead = QStringLiteral("kelvoro.rec.new-%1-1-123").arg(deadProcess());
    const QString living = QStringLiteral("kelvoro.rec.new-%1-1-123").arg(::getppid());
    for (const QString& name : {dead, living, QStringLiteral("kelvoro.rec.newest")}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("half a table");
    }
    state.table.scores[0] = 500;
    perform(writeTable(state));
    EXPECT_TRUE(boxTexts().empty());
    QStringList expected{"kelvoro.rec", living, "kelvoro.rec.newest"};
    expected.sort();
    EXPECT_EQ(entries(), expected) << "only a writer that may still be writing keeps its file";
}

} // namespace
} // namespace kelvoro::testing
