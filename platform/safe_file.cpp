#include "platform/safe_file.h"

#include "platform/directory_lock.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvoro {

namespace {

const char temporaryInfix[] = ".new-";

std::string directoryOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// In a directory everyone may write to but only owners may delete from (/tmp), anyone can plant a
// link at a name the game uses. Such a link is followed only when it belongs to the player or to
// the directory's owner: the rule of the kernel's protected_symlinks, kept here whether or not the
// system enforces it, since the game follows its links itself.
bool mayFollow(const std::string& link, const struct stat& linkInfo)
{
    struct stat directory {};
    if (::stat(directoryOf(link).c_str(), &directory) != 0)
        return false;
    const bool shared = (directory.st_mode & S_ISVTX) && (directory.st_mode & S_IWOTH);
    return !shared || linkInfo.st_uid == ::geteuid() || linkInfo.st_uid == directory.st_uid;
}

// Where a name leads: the end of its chain of symbolic links. Writing there, rather than over the
// link, keeps the link and the file it points to. `linked` tells whether a link was followed.
bool followLinks(const char* path, std::string& target, bool& linked)
{
    target = path;
    linked = false;
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0)
            return errno == ENOENT;
        if (!S_ISLNK(info.st_mode))
            return true;
        if (!mayFollow(target, info))
            return false;
        char link[PATH_MAX];
        const ssize_t length = ::readlink(target.c_str(), link, sizeof link - 1);
        if (length <= 0)
            return false;
        const std::string next(link, static_cast<std::size_t>(length));
        target = next.front() == '/' ? next : directoryOf(target) + '/' + next;
        linked = true;
    }
    return false; // a loop of links
}

// Reads the end of the chain. A link to nothing is not a file to be made: it may point anywhere.
FixedFile readTarget(const std::string& target, bool linked, std::size_t size)
{
    // Non-blocking, so that a pipe put in the file's place cannot hang the program; no link is
    // followed that was not checked above.
    const int fd = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT && !linked ? FixedFile::Status::Missing : FixedFile::Status::Failed, {}};
    FixedFile file{FixedFile::Status::Failed, {}};
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // One byte more than a table, so that a longer file shows; the size is what is read, not
        // what the file system says, which is 0 for the kernel's own files.
        file.bytes.resize(size + 1);
        std::size_t got = 0;
        ssize_t n = 0;
        while (got < file.bytes.size() && (n = ::read(fd, file.bytes.data() + got, file.bytes.size() - got)) != 0) {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        // Only a plain file of the right size, or an empty one, holds what the game keeps there.
        if (n >= 0 && (got == 0 || got == size) && std::size_t(info.st_size) == got) {
            file.status = FixedFile::Status::Read;
            file.bytes.resize(got);
        } else {
            file.bytes.clear();
        }
    }
    ::close(fd);
    return file;
}

// A writer that died (a crash, a kill, the file size limit) leaves its temporary file behind.
// Under the lock no live writer has one, so any whose writer has gone is removed.
void removeDeadWritersFiles(const std::string& target)
{
    const std::string prefix = baseNameOf(target) + temporaryInfix;
    DIR* directory = ::opendir(directoryOf(target).c_str());
    if (!directory)
        return;
    while (const dirent* entry = ::readdir(directory)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        char* end = nullptr;
        const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
        if (pid <= 0 || *end != '-' || pid == ::getpid())
            continue;
        if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            ::unlinkat(::dirfd(directory), name.c_str(), 0);
    }
    ::closedir(directory);
}

// Creates a new file with a name of its own beside `target`. Exclusive creation never opens what
// is already there, so a link or a pipe planted at the name is passed over, and two copies of the
// game never share a temporary file.
int createBeside(const std::string& target, std::string& temp)
{
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        temp = target + temporaryInfix + std::to_string(::getpid()) + '-' + std::to_string(++counter) + '-'
               + std::to_string(now.tv_nsec);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(int fd, const uint8_t* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Whether a file that already stands at the name may be replaced: only a plain file that may be
// written. A file without any write permission is the player's choice even where the rename would
// pass over it (root, or a writable directory).
bool mayReplace(const std::string& target, const struct stat& info)
{
    return S_ISREG(info.st_mode) && (info.st_mode & 0222) != 0 && ::access(target.c_str(), W_OK) == 0;
}

// The new file takes the old one's owner and permissions. Only root may give a file away; for
// anyone else the new file is theirs already, as the old one almost always was.
bool takeOverAttributes(int fd, const struct stat& old)
{
    [[maybe_unused]] const int ownerKept = ::fchown(fd, old.st_uid, old.st_gid);
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Writes `bytes` beside `target` and renames them over it; `old` is what stands there, if anything.
bool putInPlace(const std::string& target, const std::vector<uint8_t>& bytes, const struct stat* old)
{
    std::string temp;
    const int fd = createBeside(target, temp);
    if (fd < 0)
        return false;
    const bool written = (!old || takeOverAttributes(fd, *old)) && writeAll(fd, bytes.data(), bytes.size())
                         && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (written && closed && ::rename(temp.c_str(), target.c_str()) == 0)
        return true;
    ::unlink(temp.c_str());
    return false;
}

} // namespace

FixedFile readFixedFile(const char* path, std::size_t size)
{
    std::string target;
    bool linked = false;
    if (!followLinks(path, target, linked))
        return {FixedFile::Status::Failed, {}};
    const DirectoryLock lock(directoryOf(target), LOCK_SH);
    if (!lock.mayProceed())
        return {FixedFile::Status::Failed, {}};
    return readTarget(target, linked, size);
}

FileUpdate updateFixedFile(const char* path, std::size_t size, const char* keptSuffix,
                           const std::function<std::optional<FileReplacement>(const FixedFile& now)>& decide)
{
    std::string target;
    bool linked = false;
    if (!followLinks(path, target, linked))
        return FileUpdate::Failed;
    const DirectoryLock lock(directoryOf(target), LOCK_EX);
    if (!lock.mayProceed())
        return FileUpdate::Failed;
    if (lock.held())
        removeDeadWritersFiles(target);
    const FixedFile now = readTarget(target, linked, size);
    if (now.status == FixedFile::Status::Failed)
        return FileUpdate::Failed;
    const std::optional<FileReplacement> replacement = decide(now);
    if (!replacement)
        return FileUpdate::Left;

    struct stat old {};
    const bool exists = ::lstat(target.c_str(), &old) == 0;
    if (exists ? !mayReplace(target, old) : errno != ENOENT)
        return FileUpdate::Failed;
    if (exists && replacement->keepOld && !putInPlace(target + keptSuffix, now.bytes, nullptr))
        return FileUpdate::Failed;
    if (!putInPlace(target, replacement->bytes, exists ? &old : nullptr))
        return FileUpdate::Failed;
    lock.sync();
    return FileUpdate::Replaced;
}

} // namespace kelvoro
