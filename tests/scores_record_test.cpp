// The record file: its byte layout, its check value, odd files, and writes that fail or are cut short.
#include "core/high_score_table.h"
#include "core/player_name.h"
#include "core/record_image.h"
#include "core/record_keeping.h"
#include "screens/effect_runner.h"
#include "tests/scores_support.h"
#include "tests/support/game_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvoro::testing {
namespace {

// Several tests edit the file's bytes directly. Scores start at offset 54 with four bytes each,
// names at 94 with 11 bytes each, and the check value at 215. Place p thus has its score at 54 + 4
// * (p - 1) and its name at 94 + 11 * (p - 1).
class RecordFile : public GameFixture {
protected:
    std::vector<std::string> boxTexts()
    {
        std::vector<std::string> texts;
        for (const ShownBox& box : fake.dialogs.boxes) {
            // Checked in the helper, so each test that reads the texts also proves that the boxes
            // had no caption.
            EXPECT_TRUE(box.caption.isEmpty()) << box.text.toStdString();
            texts.push_back(box.text.toStdString());
        }
        return texts;
    }

    // The default table as a file, then a fresh start state with no message shown yet.
    QByteArray writeDefaults()
    {
        perform(writeTable(state));
        fake.dialogs.boxes.clear();
        return recordBytes();
    }

    void readFresh()
    {
        // Memory is wiped first, so what a test finds afterwards was put there by the read and is
        // not left over from the write.
        state.table = kelvoro::HighScoreTable{};
        fake.dialogs.boxes.clear();
        perform(readRecord(state));
    }

    void expectInvalidTable()
    {
        // A failed check does not bring back the default table: each place gets the same score and
        // name, which differ from the defaults and from the zeros of an empty file.
        EXPECT_EQ(boxTexts(), std::vector<std::string>{"High Scores List is invalid"});
        for (int i = 0; i < placeCount; ++i) {
            EXPECT_EQ(state.table.scores[i], 1000);
            EXPECT_STREQ(state.table.holders[i], "anonymous");
        }
    }
};

QByteArray le32(int64_t value)
{
    // The cast keeps the value modulo 2^32, and the shifts put the lowest byte first on any
    // machine. -2 becomes FE FF FF FF.
    const auto bits = static_cast<uint32_t>(value);
    const char bytes[4] = {char(bits), char(bits >> 8), char(bits >> 16), char(bits >> 24)};
    return QByteArray(bytes, 4);
}

TEST_F(RecordFile, WriteLaysTheTableOutByteByByte)
{
    // 0x01020304 shows the byte order, as its bytes appear as 04 03 02 01. INT32_MIN at place 7
    // pushes the weighted sum out of 32 bits: it comes to -14744923516, which wraps to 0x91225284.
    // "ten chars!" fills its field up to the closing zero byte.
    const int32_t scores[placeCount] = {0x01020304, 900, -2, 700, 600, 500, INT32_MIN, 300, 200, 100};
    const char* names[placeCount] = {"Ann", "", "Bo", "ten chars!", "e", "f", "g", "h", "i", "~ }"};
    for (int i = 0; i < placeCount; ++i) {
        state.table.scores[i] = scores[i];
        std::strcpy(state.table.holders[i], names[i]);
    }
    perform(writeTable(state));

    // The parts add up as 54 zero bytes, 40 of scores (to 94), 110 of names (to 204), 11 zero
    // bytes (to 215), the check value (to 219) and four zero bytes (to 223).
    QByteArray expected(54, '\0');
    for (int32_t s : scores)
        expected += le32(s);
    for (const char* n : names)
        expected += QByteArray(n).leftJustified(11, '\0');
    expected += QByteArray(11, '\0');
    // Places 1, 4, 7 and 10 weighted 17, 11, 7 and 3, wrapping at 32 bits.
    expected += le32(17 * int64_t(scores[0]) + 11 * int64_t(scores[3]) + 7 * int64_t(scores[6]) + 3 * int64_t(scores[9]));
    expected += QByteArray(4, '\0');
    ASSERT_EQ(expected.size(), 223);
    // Compared as hex text so that a failure shows which byte differs.
    EXPECT_EQ(recordBytes().toHex(' '), expected.toHex(' '));
    EXPECT_TRUE(fake.dialogs.boxes.empty());
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"kelvoro.rec"});
}

TEST_F(RecordFile, ExtremeAndNegativeScoresSurviveAWriteAndARead)
{
    // The extreme values sit at the four places that enter the check value, so its sum overflows
    // 32 bits and the write and the read must wrap alike. The scores are also out of order, which
    // shows that a read does not sort them.
    const int32_t scores[placeCount] = {INT32_MAX, -1, -5, INT32_MIN, -100, 0, INT32_MAX, -7, 1, INT32_MIN};
    std::copy(std::begin(scores), std::end(scores), state.table.scores);
    perform(writeTable(state));
    readFresh();
    EXPECT_TRUE(fake.dialogs.boxes.empty());
    for (int i = 0; i < placeCount; ++i)
        EXPECT_EQ(state.table.scores[i], scores[i]) << "place " << i + 1;
}

TEST_F(RecordFile, OnlyEditsOfTheFourCheckedScoresAreRejected)
{
    const QByteArray original = writeDefaults();
    for (int place = 1; place <= placeCount; ++place) {
        SCOPED_TRACE(place);
        // Each round edits a new copy, so only one score differs from the valid file.
        QByteArray edited = original;
        // Adds 1 to the lowest byte. Default scores run from 100 down to 10, so nothing carries
        // over: place 2 at offset 58 goes from 90 to 91.
        edited[54 + 4 * (place - 1)] = char(edited[54 + 4 * (place - 1)] + 1);
        putRecordBytes(edited);
        readFresh();
        // One more point at these places moves the sum by 17, 11, 7 or 3, so it no longer fits the
        // stored value. The other six places have no part in the sum.
        if (place == 1 || place == 4 || place == 7 || place == 10) {
            expectInvalidTable();
        } else {
            EXPECT_TRUE(fake.dialogs.boxes.empty());
            EXPECT_EQ(state.table.scores[place - 1], (11 - place) * 10 + 1);
        }
    }
}

TEST_F(RecordFile, AnEditedNameIsAccepted)
{
    QByteArray bytes = writeDefaults();
    // The third name starts at 94 + 22 = 116. The length of 4 is passed because the zero byte
    // belongs to the new name: it ends the name ahead of whatever the old one leaves behind it.
    bytes.replace(94 + 11 * 2, 4, "Zed\0", 4);
    putRecordBytes(bytes);
    readFresh();
    EXPECT_TRUE(fake.dialogs.boxes.empty());
    EXPECT_STREQ(state.table.holders[2], "Zed");
    EXPECT_STREQ(state.table.holders[3], "Kelvoro");
}

TEST_F(RecordFile, EmptyFileGivesZeroScoresAndBlankNamesAndIsWrittenBackSo)
{
    putRecordBytes(QByteArray());
    readFresh();
    perform(writeTable(state));
    EXPECT_TRUE(fake.dialogs.boxes.empty());
    for (int i = 0; i < placeCount; ++i) {
        EXPECT_EQ(state.table.scores[i], 0);
        EXPECT_STREQ(state.table.holders[i], "");
    }
    // With all scores at zero the check value is zero too, so the whole image consists of zero
    // bytes.
    EXPECT_EQ(recordBytes(), QByteArray(223, '\0'));
}

// Only a file of 223 bytes, or an empty one, is a table. Anything else at the name may be the
// player's own file behind a link: it is not read as a table and never written over.
TEST_F(RecordFile, FileOfAnotherSizeIsNotReadAsATableNorWrittenOver)
{
    const QByteArray valid = writeDefaults();
    // 99 bytes end five bytes into the first name, and 215 is exactly where the check value would
    // begin. The sizes 222 and 224 lie on either side of the only full length accepted.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"one byte", "x"},
        {"a table cut inside the first name", valid.left(99)},
        {"a table cut before its check value", valid.left(215)},
        {"one byte short", valid.left(222)},
        {"one byte long", valid + 'x'},
        {"a text file", QByteArray("a few words of the player's\n").repeated(200)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        putRecordBytes(c.bytes);
        // The order matters: the odd file is in place, the state and window are new, and the boxes
        // are cleared before setUpWindow() reads the file, so the one box seen comes from that
        // read.
        state = GameState{}; // each case is a first start
        makeWindow();
        fake.dialogs.boxes.clear();
        setUpWindow();
        EXPECT_EQ(boxTexts(), std::vector<std::string>{"Error in reading file"});
        EXPECT_EQ(state.table.scores[0], 100) << "the defaults stay in memory";
        EXPECT_EQ(recordBytes(), c.bytes) << "nothing is written at start-up";

        // The second half asks for a write outright, which must be refused as well.
        fake.dialogs.boxes.clear();
        perform(writeTable(state));
        EXPECT_EQ(boxTexts(), std::vector<std::string>{"Error in writing file"});
        EXPECT_EQ(recordBytes(), c.bytes);
        // Neither a temporary file nor a put-aside copy of the odd file may appear.
        EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"kelvoro.rec"});
    }
}

TEST_F(RecordFile, NameFieldWithoutAZeroByteGivesTenCharactersAndIsWrittenWithOne)
{
    QByteArray bytes = writeDefaults();
    // Eleven letters fill the field and leave no room for a zero byte. The read has to stop after
    // ten instead of running on into the next name.
    bytes.replace(94, 11, "ABCDEFGHIJK");
    putRecordBytes(bytes);
    readFresh();
    perform(writeTable(state));
    EXPECT_TRUE(fake.dialogs.boxes.empty());
    EXPECT_STREQ(state.table.holders[0], "ABCDEFGHIJ");
    EXPECT_STREQ(state.table.holders[1], "Kelvoro");
    // The K has given way to the closing zero. The explicit length of 11 makes that byte part of
    // the expected value.
    EXPECT_EQ(recordBytes().mid(94, 11), QByteArray("ABCDEFGHIJ\0", 11));
}

// Names are UTF-8. A table written by an older game or by hand may hold other bytes (Latin-1):
// they are read and written back as they are, and the list shows them as letters all the same.
TEST_F(RecordFile, NamesAreKeptByteForByteAndShownAsTheirLetters)
{
    // A name is shown as UTF-8 only if all of it is valid. "\xc3\xb6\xe2\x82" begins with a proper
    // ö but ends in a cut character, so each of its bytes is shown as Latin-1, and the control
    // code 0x82 becomes a question mark. The last literal is split because "\x01b" would be read
    // as one longer escape.
    const struct {
        const char* what;
        QByteArray stored;
        QString shown;
    } cases[] = {
        {"ASCII", "Kelvoro", QStringLiteral("Kelvoro")},
        {"UTF-8", "J\xc3\xb6rg", QStringLiteral("Jörg")},
        {"UTF-8 of three bytes", "\xe2\x82\xac \xd0\x96", QStringLiteral("€ Ж")},
        {"Latin-1", "J\xf6rg", QStringLiteral("Jörg")},
        {"Latin-1 that ends like a UTF-8 lead byte", "Andr\xc3", QStringLiteral("AndrÃ")},
        {"UTF-8 cut inside its last character", "\xc3\xb6\xe2\x82", QStringLiteral("Ã¶â?")},
        {"control bytes", "a\x01" "b\x85", QStringLiteral("a?b?")},
    };
    // Built on a valid file: names do not enter the check value, so the read accepts the table
    // whatever bytes they hold.
    QByteArray bytes = writeDefaults();
    for (int i = 0; i < int(std::size(cases)); ++i)
        bytes.replace(94 + 11 * i, 11, cases[i].stored.leftJustified(11, '\0'));
    putRecordBytes(bytes);
    readFresh();
    perform(writeTable(state));
    EXPECT_TRUE(fake.dialogs.boxes.empty());
    EXPECT_EQ(recordBytes().toHex(' '), bytes.toHex(' ')) << "written back as read";
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].what);
        // Memory holds the stored bytes; the change into letters happens only in nameText(), for
        // display.
        EXPECT_EQ(QByteArray(state.table.holders[i]), cases[i].stored);
        EXPECT_EQ(nameText(state.table.holders[i], std::strlen(state.table.holders[i])), cases[i].shown);
    }
}

TEST_F(RecordFile, FirstStartInAnEmptyDirectoryReportsTheMissingFileOnceAndCreatesIt)
{
    // Start-up finds no file, reports that once and then writes the defaults. The read further
    // down finds them and has nothing to report.
    setUpWindow();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Error in reading file"});
    EXPECT_EQ(recordBytes().size(), 223);
    readFresh();
    EXPECT_TRUE(fake.dialogs.boxes.empty());
    EXPECT_EQ(state.table.scores[0], 100);
}

TEST_F(RecordFile, UnreadableFileLeavesTheTableAsItWas)
{
    ASSERT_TRUE(QDir().mkdir("kelvoro.rec"));
    // 321 is neither the default 100 nor the 1000 of an invalid table, so it can only survive if
    // the failed read leaves the table alone.
    state.table.scores[0] = 321;
    fake.dialogs.boxes.clear();
    perform(readRecord(state));
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Error in reading file"});
    EXPECT_EQ(state.table.scores[0], 321);
}

// Things at the record file's name that exist but cannot be read as a table.
struct UnreadableRecord {
    const char* what;
    std::function<void()> plant;
};

// What lies at the record file's name, to be compared before and after.
QString describeRecordEntry()
{
    // lstat looks at the entry without following it or opening it, so a pipe cannot block here.
    // The mode includes the file type, which would reveal a pipe or link turned into a plain file.
    struct stat info {};
    if (::lstat(recordFileName, &info) != 0)
        return QStringLiteral("nothing");
    return QStringLiteral("mode %1 size %2 link %3")
        .arg(info.st_mode, 0, 8)
        .arg(info.st_size)
        .arg(QFileInfo(QString::fromLatin1(recordFileName)).symLinkTarget());
}

// Each `plant` works in the current directory and needs the record's name to be free. A plain open
// of the pipe for reading would wait for a writer, so start-up has to recognise it beforehand.
const UnreadableRecord unreadableRecords[] = {
    // Reading a process's memory at address 0 fails with a real I/O error (EIO), even for root.
    {"a file whose read fails with an I/O error", [] { ASSERT_EQ(::symlink("/proc/self/mem", recordFileName), 0); }},
    {"a directory", [] { ASSERT_TRUE(QDir().mkdir(recordFileName)); }},
    {"a named pipe", [] { ASSERT_EQ(::mkfifo(recordFileName, 0644), 0); }},
};

TEST_F(RecordFile, StartUpAfterAFailedReadOfAnExistingFileWritesNothing)
{
    for (const UnreadableRecord& thing : unreadableRecords) {
        SCOPED_TRACE(thing.what);
        // The distance from the start of the array gives the case number. With a directory for
        // each case, nothing planted earlier has to be removed.
        const QString own = workDir.filePath(QStringLiteral("case-%1").arg(&thing - unreadableRecords));
        ASSERT_TRUE(QDir().mkdir(own));
        // Has to come before plant() and start-up, since both use a name relative to the current
        // directory.
        QDir::setCurrent(own);
        thing.plant();
        const QString before = describeRecordEntry();
        fake.dialogs.boxes.clear();
        setUpWindow();
        EXPECT_EQ(boxTexts(), std::vector<std::string>{"Error in reading file"});
        EXPECT_EQ(describeRecordEntry(), before);
        EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"kelvoro.rec"});
        state = GameState{}; // the next case is another first start
        makeWindow();
    }
}

// Ways to make the write fail; each returns false when it cannot take effect here.
struct WriteBlocker {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, and
    // each must be unique.
    const char* name;
    const char* whyNotHere; // why block() may fail to take effect
    std::function<bool()> block;
    std::function<void()> unblock;
};

// Carries the limit from block() to unblock(). Since unblock() puts back whatever stands here,
// block() has to run first.
rlimit savedFileSize;

const WriteBlocker writeBlockers[] = {
    {"ReadOnlyDirectory", "root writes through a read-only directory",
     [] {
         ::chmod(".", 0555);
         return ::access(".", W_OK) != 0; // root may write anyway
     },
     [] { ::chmod(".", 0755); }},
    {"FileSizeLimitThatCutsTheWriteShort", "the file size limit cannot be lowered",
     [] {
         // By default this signal kills the process. Ignored, it lets the write past the limit
         // return an error that the game can report. It is set before the limit is lowered.
         std::signal(SIGXFSZ, SIG_IGN);
         ::getrlimit(RLIMIT_FSIZE, &savedFileSize);
         rlimit small = savedFileSize;
         // 100 bytes are fewer than the 223 of a table, so the write begins and then breaks off.
         // Only the soft limit is lowered; the hard one stays, so the old value can be restored
         // without special rights.
         small.rlim_cur = 100;
         return ::setrlimit(RLIMIT_FSIZE, &small) == 0;
     },
     [] {
         ::setrlimit(RLIMIT_FSIZE, &savedFileSize);
         // Set back only after the limit is lifted, so no write can meet the limit with the deadly
         // default in force.
         std::signal(SIGXFSZ, SIG_DFL);
     }},
};

// The parameter is an index into writeBlockers, so another way to fail needs only a new entry
// there.
class FailedWrite : public RecordFile, public ::testing::WithParamInterface<size_t> {};

TEST_P(FailedWrite, KeepsTheOldFileAndTheTableAndSaysSo)
{
    const WriteBlocker& blocker = writeBlockers[GetParam()];
    // The old file must be written before the blocker takes hold, or there would be nothing to
    // keep.
    const QByteArray old = writeDefaults();
    state.table.scores[0] = 5000;
    if (!blocker.block()) {
        // Even a block() that returns false may have changed something, such as the directory's
        // mode under root, so it is undone before the skip.
        blocker.unblock();
        GTEST_SKIP() << "not checked here: " << blocker.whyNotHere;
    }
    perform(writeTable(state));
    // Lifted before any check, so a failing check cannot leave the limit or the read-only
    // directory to later tests.
    blocker.unblock();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Error in writing file"});
    EXPECT_EQ(recordBytes(), old);
    EXPECT_EQ(state.table.scores[0], 5000);
    // The broken-off write has also removed its temporary file.
    EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"kelvoro.rec"});
}

// The range covers the whole array by its size, and the lambda names each test after its blocker
// instead of a number.
INSTANTIATE_TEST_SUITE_P(RecordFile, FailedWrite, ::testing::Range<size_t>(0, std::size(writeBlockers)),
                         [](const ::testing::TestParamInfo<size_t>& info) { return writeBlockers[info.param].name; });

TEST_F(RecordFile, WriteKilledHalfwayLeavesTheOldFileWhole)
{
    const QByteArray old = writeDefaults();
    // Set before the child process starts, so the child tries to write the changed table. The
    // lowered limit and the signal setting apply to the child alone and need no undoing here.
    state.table.scores[0] = 5000;
    // The process dies at the file size limit in the middle of writing the new table.
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit small;
            ::getrlimit(RLIMIT_FSIZE, &small);
            small.rlim_cur = 100;
            ::setrlimit(RLIMIT_FSIZE, &small);
            perform(writeTable(state));
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGXFSZ), "");
    // The new table goes into a file of its own, and the rename that would replace the old one is
    // never reached.
    EXPECT_EQ(recordBytes(), old);
    // What the dead write left beside it; a later write does not trip over it.
    const QStringList left = QDir().entryList({"kelvoro.rec.new-*"}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(left.size(), 1);
    // Exactly the limit: the process was killed during the write, with part of the table already
    // on disk.
    EXPECT_EQ(QFileInfo(left.front()).size(), 100);

    perform(writeTable(state));
    // Memory is wiped before the read, so the 5000 must come from the file that the second write
    // completed.
    readFresh();
    EXPECT_TRUE(fake.dialogs.boxes.empty());
    EXPECT_EQ(state.table.scores[0], 5000);
}

} // namespace
} // namespace kelvoro::testing
