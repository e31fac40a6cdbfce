// The record file among other things in its directory: links at its name or at a temporary
// name, a file the player protected, other copies of the game writing and reading at once.
#include "core/high_score_table.h"
#include "core/record_image.h"
#include "core/record_keeping.h"
#include "platform/safe_file.h"
#include "screens/effect_runner.h"
#include "tests/scores_support.h"
#include "tests/support/game_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kelvoro::testing {
namespace {

// The tests here work on real directory entries with names relative to the current directory. They
// compare whole files and whole directory listings, so a stray temporary file or a replaced link
// shows up as well as wrong contents.
class RecordPlace : public GameFixture {
protected:
    std::vector<std::string> boxTexts() const
    {
        // Comparing the full list with a single text also proves that exactly one box was shown.
        std::vector<std::string> texts;
        for (const ShownBox& box : fake.dialogs.boxes)
            texts.push_back(box.text.toStdString());
        return texts;
    }

    // Every entry of a directory, hidden ones and pipes included.
    static QStringList entries(const QString& directory = QStringLiteral("."))
    {
        // QDir::System is what brings in pipes and links to nowhere. Sorting by name lets the
        // result be compared with a literal list.
        return QDir(directory).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                         QDir::Name);
    }

    static QByteArray bytesOf(const QString& path)
    {
        // A file that cannot be opened gives the same empty array as an empty file, so compare the
        // result with contents that are not empty. Opening follows links.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void putBytes(const QString& path, const QByteArray& bytes)
    {
        // Writes into the existing file and through links, without a rename, so a planted link
        // stays a link.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Writes the table with a new first score and returns the bytes it should have written.
    QByteArray writeNewTable()
    {
        state.table.scores[0] = 4711;
        // Boxes from earlier steps would otherwise be counted against this write.
        fake.dialogs.boxes.clear();
        perform(writeTable(state));
        // Packed from memory after the write, so the expected bytes describe the table as the
        // write left it in the state.
        const RecordImage image = packRecord(state.table.scores, state.table.holders);
        return QByteArray(reinterpret_cast<const char*>(image.data()), qsizetype(image.size()));
    }
};

TEST_F(RecordPlace, ThingsPlantedAtATemporaryNameAreNeitherFollowedNorWaitedFor)
{
    const QByteArray outside("a file outside the game");
    putBytes(QStringLiteral("outside.txt"), outside);
    // `plant` returns 0 on success, as the system calls inside do. The lambdas capture nothing,
    // which is why they convert to plain function pointers.
    struct Planted {
        const char* what;
        int (*plant)(const char* name);
    };
    const Planted planted[] = {
        {"a link to a file outside the game", [](const char* name) { return ::symlink("outside.txt", name); }},
        {"a link to nowhere", [](const char* name) { return ::symlink("nowhere", name); }},
        {"a named pipe", [](const char* name) { return ::mkfifo(name, 0644); }},
    };
    for (const Planted& thing : planted) {
        SCOPED_TRACE(thing.what);
        // The name the game once always used for its temporary file.
        ASSERT_EQ(thing.plant("kelvoro.rec.new"), 0);
        // Each planted thing would betray a careless open: the first link would have its target
        // overwritten, the second would create "nowhere", and opening the pipe for writing would
        // block until a reader came.
        const QByteArray expected = writeNewTable();
        EXPECT_TRUE(fake.dialogs.boxes.empty());
        EXPECT_EQ(recordBytes(), expected);
        EXPECT_EQ(bytesOf(QStringLiteral("outside.txt")), outside);
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("nowhere")));
        // The planted entry is still there, and the write has left no temporary file of its own.
        EXPECT_EQ(entries(), (QStringList{"kelvoro.rec", "kelvoro.rec.new", "outside.txt"}));
        // Removes the link or pipe itself, never a link's target. The next round could not plant
        // its own while the name is taken.
        ASSERT_EQ(::unlink("kelvoro.rec.new"), 0);
    }
}

TEST_F(RecordPlace, WriteGoesThroughLinksToTheFileTheyNameAndKeepsTheLinks)
{
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("data")));
    struct Case {
        const char* what;
        const char* link;   // what kelvoro.rec points to
        const char* target; // the file that must receive the table
    };
    // In the second case the path runs from kelvoro.rec over data/link.rec to data/table.rec. A
    // write that followed only one link would put a plain file in place of link.rec.
    const Case cases[] = {
        {"a link into another directory", "data/table.rec", "data/table.rec"},
        {"a link to a link", "data/link.rec", "data/table.rec"},
    };
    // A relative link is resolved from the directory it lies in, so "table.rec" here means
    // data/table.rec.
    ASSERT_EQ(::symlink("table.rec", "data/link.rec"), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 223 zero bytes are the valid image of a table with zero scores and blank names, so the
        // write has no reason to refuse the target.
        putBytes(QString::fromLatin1(c.target), QByteArray(223, '\0'));
        ::unlink(recordFileName);
        ASSERT_EQ(::symlink(c.link, recordFileName), 0);

        const QByteArray expected = writeNewTable();
        EXPECT_TRUE(fake.dialogs.boxes.empty());
        // symLinkTarget() gives the absolute path of the first hop only, and absoluteFilePath()
        // does not resolve links, so both sides name data/link.rec in the second case.
        EXPECT_EQ(QFileInfo(QStringLiteral("kelvoro.rec")).symLinkTarget(), QFileInfo(c.link).absoluteFilePath());
        EXPECT_EQ(bytesOf(QString::fromLatin1(c.target)), expected);
        EXPECT_EQ(entries(), (QStringList{"data", "kelvoro.rec"})) << "nothing left beside the link";
        ::unlink(c.target);
    }
    // Each round has removed its target, so only the inner link remains; a temporary file made in
    // the target's directory would appear here.
    EXPECT_EQ(entries(QStringLiteral("data")), QStringList{"link.rec"}) << "nothing left beside the target";
}

TEST_F(RecordPlace, WriteKeepsTheFilesPermissionsAndOwner)
{
    perform(writeTable(state));
    // The write replaces the file by a rename, so the new file starts with its own mode. 0640 is
    // one that a new file does not usually get, which makes a lost mode visible.
    ASSERT_EQ(::chmod(recordFileName, 0640), 0);
    // Only root may give a file to another user. Without root the file already belongs to the user
    // running the test.
    const bool mayGiveAway = ::geteuid() == 0;
    if (mayGiveAway) {
        ASSERT_EQ(::chown(recordFileName, 65534, 65534), 0);
    }
    struct stat before {};
    ASSERT_EQ(::stat(recordFileName, &before), 0);

    const QByteArray expected = writeNewTable();
    EXPECT_TRUE(fake.dialogs.boxes.empty());
    EXPECT_EQ(recordBytes(), expected);
    struct stat after {};
    ASSERT_EQ(::stat(recordFileName, &after), 0);
    // The mask keeps the permission, set-id and sticky bits and drops those that tell the file
    // type.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    if (!mayGiveAway)
        std::printf("owner kept only as far as a non-root user can\n");
}

TEST_F(RecordPlace, WhatIsNoWritablePlainFileIsNotReplaced)
{
    struct Case {
        const char* what;
        bool (*make)();
    };
    // A rename needs write permission on the directory, not on the file, so a read-only file would
    // be replaced without complaint unless the write looks at its mode first. That case has to be
    // refused for root too.
    const Case cases[] = {
        {"a file the player made read-only",
         [] {
             putRecordBytes(QByteArray(223, '\0'));
             return ::chmod(recordFileName, 0444) == 0;
         }},
        {"a link to a device", [] { return ::symlink("/dev/null", recordFileName) == 0; }},
        {"a named pipe", [] { return ::mkfifo(recordFileName, 0644) == 0; }},
        {"a directory", [] { return QDir().mkdir(QString::fromLatin1(recordFileName)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.make());
        struct stat before {};
        // lstat describes the link itself; stat would describe /dev/null and miss a link that was
        // replaced by a file.
        ASSERT_EQ(::lstat(recordFileName, &before), 0);
        // Opening a pipe to look at it would wait for a writer.
        const bool plain = S_ISREG(before.st_mode);
        const QByteArray contents = plain ? recordBytes() : QByteArray();

        writeNewTable();
        EXPECT_EQ(boxTexts(), std::vector<std::string>{"Error in writing file"});
        struct stat after {};
        ASSERT_EQ(::lstat(recordFileName, &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        // A file renamed into place has another inode number, so an equal number shows that the
        // entry is the same one and not a lookalike.
        EXPECT_EQ(after.st_ino, before.st_ino);
        if (plain) {
            EXPECT_EQ(recordBytes(), contents);
        }
        EXPECT_EQ(entries(), QStringList{"kelvoro.rec"});
        EXPECT_EQ(state.table.scores[0], 4711) << "the table in memory keeps the change";

        // unlink fails on a directory, which needs rmdir. The name has to be free before the next
        // case is made.
        if (::unlink(recordFileName) != 0) {
            ASSERT_TRUE(QDir().rmdir(QString::fromLatin1(recordFileName)));
        }
    }
}

TEST_F(RecordPlace, HardLinkIsSplitAndTheOtherNameKeepsTheOldTable)
{
    // The write stays a rename, so a crash never leaves half a table; the price is that the
    // file's other name keeps the table as it was.
    perform(writeTable(state));
    const QByteArray old = recordBytes();
    // Both names now lead to one inode. The rename ties kelvoro.rec to a new one, while the other
    // name stays with the old.
    ASSERT_EQ(::link(recordFileName, "other-name.rec"), 0);
    const QByteArray expected = writeNewTable();
    EXPECT_TRUE(fake.dialogs.boxes.empty());
    EXPECT_EQ(recordBytes(), expected);
    EXPECT_EQ(bytesOf(QStringLiteral("other-name.rec")), old);
}

// The tables that concurrent writers put down: each a valid image with its own first score.
QByteArray imageWithScore(int32_t first)
{
    int32_t scores[placeCount] = {first, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    char names[placeCount][nameSize] = {};
    const RecordImage image = packRecord(scores, names);
    return QByteArray(reinterpret_cast<const char*>(image.data()), qsizetype(image.size()));
}

// Puts `image` in the file whatever it holds, as a reset does.
bool replaceRecord(const QByteArray& image)
{
    // The callback ignores what was found, so an invalid table is replaced as well. Any result
    // other than Failed counts as success.
    return updateFixedFile(recordFileName, recordSize, ".rejected", [&](const FixedFile&) {
               return std::optional(FileReplacement{{image.begin(), image.end()}, false});
           }) != FileUpdate::Failed;
}

TEST_F(RecordPlace, ConcurrentWritersAllSucceedAndReadersOnlyEverSeeWholeTables)
{
    constexpr int writers = 3, rounds = 40;
    std::vector<QByteArray> images;
    for (int w = 0; w < writers; ++w)
        images.push_back(imageWithScore(1000 + w));
    // The file exists before the first read, so the reader cannot meet a missing file that would
    // count as a bad read.
    putRecordBytes(images[0]);

    std::atomic<int> failedWrites = 0, reads = 0, badReads = 0, running = writers;
    std::atomic<bool> readerStarted = false;
    std::vector<std::thread> threads;
    // The writers wait for the reader, so that its reads fall among their writes.
    for (int w = 0; w < writers; ++w)
        threads.emplace_back([&, w] {
            // `w` is captured by value because the loop variable changes while the threads run.
            // `images` can be shared by reference, as nothing alters it once they have started.
            while (!readerStarted)
                std::this_thread::yield();
            for (int i = 0; i < rounds; ++i)
                failedWrites += !replaceRecord(images[w]);
            // Comes after a writer's last round, so the reader goes on until all 120 replacements
            // are done.
            --running;
        });
    threads.emplace_back([&] {
        readerStarted = true;
        while (running > 0) {
            const FixedFile read = readFixedFile(recordFileName, recordSize);
            const QByteArray seen(reinterpret_cast<const char*>(read.bytes.data()), qsizetype(read.bytes.size()));
            // A torn read would match no image: the tables for 1000 and 1001 differ in the first
            // score near the front and, by 17, in the check value near the end, so a mix of the
            // two equals neither.
            badReads += read.status != FixedFile::Status::Read || std::find(images.begin(), images.end(), seen) == images.end();
            ++reads;
        }
    });
    // The threads use this function's locals, so all must have ended before the counters are
    // judged.
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(failedWrites, 0);
    EXPECT_GT(reads, 0) << "the reader never read while the writers wrote";
    EXPECT_EQ(badReads, 0);
    EXPECT_EQ(entries(), QStringList{"kelvoro.rec"});
}

TEST_F(RecordPlace, WritesAndReadsWaitWhileAnotherCopyHoldsTheLock)
{
    putRecordBytes(imageWithScore(1));
    const QByteArray newer = imageWithScore(2);
    // What another copy of the game holds while it replaces the file.
    const int directory = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(directory, 0);
    // flock belongs to the open directory, not to the process, so threads that open the directory
    // again are held off just as another copy would be. A lock on the record file itself would
    // stay with the old file after a rename.
    ASSERT_EQ(::flock(directory, LOCK_EX), 0);

    std::atomic<bool> writing = false, reading = false, written = false, read = false;
    std::thread writer([&] {
        // Set before the call, so it tells only that the call is about to begin; the pause further
        // down gives it time to arrive at the lock.
        writing = true;
        replaceRecord(newer);
        written = true;
    });
    std::thread reader([&] {
        reading = true;
        readFixedFile(recordFileName, recordSize);
        read = true;
    });
    // Both threads are in their calls before the wait is judged: a busy machine may start them late.
    const auto started = std::chrono::steady_clock::now();
    while (!(writing && reading) && std::chrono::steady_clock::now() - started < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Not an ASSERT: returning here would destroy threads that are not joined, which ends the
    // whole program.
    EXPECT_TRUE(writing && reading) << "the threads did not start";
    // Long enough for both calls to return if they did not wait for the lock.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(written);
    EXPECT_FALSE(read);
    EXPECT_EQ(recordBytes(), imageWithScore(1));

    ::flock(directory, LOCK_UN);
    // The threads can finish only once the lock is released; joining them any earlier would hang.
    writer.join();
    reader.join();
    ::close(directory);
    EXPECT_TRUE(written);
    EXPECT_TRUE(read);
    EXPECT_EQ(recordBytes(), newer);
}

} // namespace
} // namespace kelvoro::testing
