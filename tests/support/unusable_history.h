// The ways a history file becomes unusable while the game runs, each with a way back.
#pragma once

#include "tests/support/history_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cctype>
#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvoro::testing {

using Release = std::function<void()>;

// Nothing runs the Release by itself: whoever calls block has to call what it returns, or the
// obstacle outlives the test. The reason is the text to look for in the message, which several
// rows may share.
struct UnusableHistory {
    const char* what;
    const char* reason; // what the player's message must say
    // Makes the file at `path` (which holds one game) unusable; nothing when that cannot be
    // arranged here.
    std::function<std::optional<Release>(const QString& path)> block;
};

namespace unusable {

// Given a folder instead of a file, this yields the folder's parent, since the last part of the
// path is dropped either way.
inline QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

// Root writes through any permission: act as an ordinary user while the file is used.
inline Release withoutRoot(std::vector<std::pair<QString, mode_t>> modes)
{
    // The old modes are read and the new ones set while the process is still its first user,
    // because afterwards it may no longer own the files.
    std::vector<std::pair<QString, mode_t>> before;
    for (const auto& [file, mode] : modes) {
        struct stat st {};
        ::stat(file.toLocal8Bit().constData(), &st);
        // The mask drops the file type bits and keeps the permission bits: a regular file's
        // 0100644 is remembered as 0644.
        before.emplace_back(file, st.st_mode & 07777);
        ::chmod(file.toLocal8Bit().constData(), mode);
    }
    const bool wasRoot = ::geteuid() == 0;
    // Only the effective user changes. The real user stays root, which is what lets the Release
    // switch back.
    if (wasRoot) {
        EXPECT_EQ(::seteuid(65534), 0);
    }
    return [before, wasRoot] {
        if (wasRoot) {
            // Root comes back before the modes do, since the ordinary user could not chmod files
            // that root owns.
            EXPECT_EQ(::seteuid(0), 0);
        }
        for (const auto& [file, mode] : before)
            ::chmod(file.toLocal8Bit().constData(), mode);
    };
}

inline std::optional<Release> heldByAnotherProgram(const QString& path, const char* statement)
{
    // The Release shares ownership of this second connection, so its transaction stays open after
    // the function returns and until ROLLBACK runs. Nothing is committed, so rows taken by a
    // DELETE come back.
    auto other = std::make_shared<RawHistory>(path, QStringLiteral("other-program"));
    other->exec(QStringLiteral("BEGIN"));
    other->exec(QString::fromLatin1(statement));
    return Release{[other] { other->exec(QStringLiteral("ROLLBACK")); }};
}

inline std::optional<Release> overwritten(const QString& path, qint64 offset, qint64 size)
{
    QFile file(path);
    // ReadWrite does not truncate, so bytes outside the overwritten range keep their values.
    if (!file.open(QIODevice::ReadWrite) || !file.seek(offset))
        return std::nullopt;
    file.write(QByteArray(size, 'x'));
    // The Release does nothing here: the overwritten bytes stay as they are.
    return Release{[] {}};
}

// Shared by the block and the Release of the file size case. Blocking twice without a release
// between would save the lowered limit as the old one.
inline rlimit savedFileSize;

// The file moved onto a small file system of its own that is then filled to the last byte.
// Mounting needs root; elsewhere the case is skipped.
inline std::optional<Release> onAFullDisk(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The content is read before the mount, which hides the folder's files until it is taken away
    // again.
    const QByteArray bytes = file.readAll();
    file.close();
    const QByteArray folder = folderOf(path).toLocal8Bit();
    if (::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=64k") != 0)
        return std::nullopt;
    // MNT_DETACH lets the unmount succeed while files on it are still open, as copy and filler are
    // on the failure path below.
    Release unmount = [folder] { ::umount2(folder.constData(), MNT_DETACH); };
    QFile copy(path);
    QFile filler(folderOf(path) + QStringLiteral("/filler"));
    // Without the flush the bytes could still sit in QFile's buffer, and a write that does not fit
    // would go unnoticed.
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.flush()
        || !filler.open(QIODevice::WriteOnly)) {
        unmount();
        return std::nullopt;
    }
    // Each block is flushed at once so that the file system itself refuses the first one that no
    // longer fits, which ends the loop.
    while (filler.write(QByteArray(512, 'f')) > 0 && filler.flush()) {
    }
    return unmount;
}

} // namespace unusable

// Tests pick a row by its index. Of the two overwriting rows, one replaces the whole file, the
// other only bytes 4096 to 8191, so that the beginning of the file stays readable.
inline const UnusableHistory unusableHistories[] = {
    {"another program writing", "another program is using the file",
     [](const QString& path) { return unusable::heldByAnotherProgram(path, "DELETE FROM key_counts"); }},
    {"another program reading while the game commits", "another program is using the file",
     [](const QString& path) { return unusable::heldByAnotherProgram(path, "SELECT * FROM games"); }},
    {"not a database at all", "damaged",
     [](const QString& path) { return unusable::overwritten(path, 0, QFileInfo(path).size()); }},
    {"a damaged table", "damaged",
     [](const QString& path) { return unusable::overwritten(path, 4096, 4096); }},
    {"a read-only file", "cannot be written",
     [](const QString& path) {
         const QString folder = unusable::folderOf(path);
         // The parent gets 0755 so that the ordinary user can still reach the folder. With 0555
         // the folder can be listed and entered, but no file can be created in it.
         return std::optional(unusable::withoutRoot(
             {{QFileInfo(folder).absolutePath(), 0755}, {folder, 0555}, {path, 0444}}));
     }},
    {"a folder that cannot be written, with no file yet", "cannot be written",
     [](const QString& path) {
         // The file goes first, while the folder still allows removing it.
         QFile::remove(path);
         const QString folder = unusable::folderOf(path);
         return std::optional(unusable::withoutRoot({{QFileInfo(folder).absolutePath(), 0755}, {folder, 0555}}));
     }},
    {"a file where the folder should be", "cannot be written",
     [](const QString& path) -> std::optional<Release> {
         const QString folder = unusable::folderOf(path);
         if (!QDir(folder).removeRecursively())
             return std::nullopt;
         QFile blocker(folder);
         if (!blocker.open(QIODevice::WriteOnly))
             return std::nullopt;
         return Release{[folder] { QFile::remove(folder); }};
     }},
    {"a full disk", "the disk is full",
     [](const QString& path) { return unusable::onAFullDisk(path); }},
    {"a file size limit", "the disk reported an error",
     [](const QString&) -> std::optional<Release> {
         // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
         // leaves the write to fail with an error the game can report.
         std::signal(SIGXFSZ, SIG_IGN);
         ::getrlimit(RLIMIT_FSIZE, &unusable::savedFileSize);
         // Only the soft limit is lowered. The hard one stays, so that even an ordinary user can
         // raise the soft limit again.
         rlimit small = unusable::savedFileSize;
         small.rlim_cur = 4096 + 100; // the rollback journal's first page crosses it
         if (::setrlimit(RLIMIT_FSIZE, &small) != 0)
             return std::nullopt;
         return Release{[] {
             ::setrlimit(RLIMIT_FSIZE, &unusable::savedFileSize);
             // The signal's default returns only after the limit is lifted, so no write in between
             // can end the process.
             std::signal(SIGXFSZ, SIG_DFL);
         }};
     }},
};

// A test name for a parameter that indexes unusableHistories: its words run together.
inline std::string nameOfUnusableHistory(const ::testing::TestParamInfo<size_t>& info)
{
    // GoogleTest wants letters and digits in parameter names, so other characters are dropped and
    // the next letter is raised: "a read-only file" becomes AReadOnlyFile.
    std::string name;
    bool capital = true;
    for (const char* c = unusableHistories[info.param].what; *c; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c))) {
            capital = true;
            continue;
        }
        name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        capital = false;
    }
    return name;
}

} // namespace kelvoro::testing
