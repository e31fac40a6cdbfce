#include "platform/safe_file.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvoro {

namespace {

std::string directoryOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a name stands for: the end of its chain of symbolic links, which need not exist yet.
// Writing there, rather than over the link, keeps the link and the file it points to.
bool followLinks(const char* path, std::string& target)
{
    target = path;
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0)
            return errno == ENOENT;
        if (!S_ISLNK(info.st_mode))
            return true;
        char link[PATH_MAX];
        const ssize_t length = ::readlink(target.c_str(), link, sizeof link - 1);
        if (length < 0)
            return false;
        const std::string next(link, static_cast<std::size_t>(length));
        target = next.front() == '/' ? next : directoryOf(target) + '/' + next;
    }
    return false; // a loop of links
}

// An advisory lock on the directory that holds the file: copies of the game sharing the file
// take turns at writing, and a reader never meets a write half done. The directory serves even
// before the file exists and leaves nothing behind. Without a directory that can be opened the
// work goes on unlocked: every write is still atomic on its own.
class DirectoryLock {
public:
    DirectoryLock(const std::string& directory, int operation)
        : fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd >= 0)
            while (::flock(fd, operation) != 0 && errno == EINTR) {
            }
    }
    ~DirectoryLock()
    {
        if (fd >= 0)
            ::close(fd); // releases the lock
    }
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    // Makes a rename in the directory durable.
    void sync() const
    {
        if (fd >= 0)
            ::fsync(fd);
    }

private:
    int fd;
};

// Creates a new file with a name of its own beside `target`. Exclusive creation never opens what
// is already there, so a link or a pipe planted at the name is passed over, and two copies of the
// game never share a temporary file.
int createBeside(const std::string& target, std::string& temp)
{
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        temp = target + ".new-" + std::to_string(::getpid()) + '-' + std::to_string(++counter) + '-'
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

} // namespace

FileStart readFileStart(const char* path, uint8_t* buffer, std::size_t capacity)
{
    std::string target;
    const DirectoryLock lock(followLinks(path, target) ? directoryOf(target) : directoryOf(path), LOCK_SH);
    // Non-blocking, so that a pipe put in the file's place cannot hang the program.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT ? FileStart::Status::missing : FileStart::Status::failed, 0};
    // Only a plain file holds a table; anything else in its place is left alone.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {FileStart::Status::failed, 0};
    }
    std::size_t got = 0;
    while (got < capacity) {
        const ssize_t n = ::read(fd, buffer + got, capacity - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return {FileStart::Status::failed, 0};
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return {FileStart::Status::read, got};
}

bool replaceFile(const char* path, const uint8_t* bytes, std::size_t size)
{
    std::string target;
    if (!followLinks(path, target))
        return false;
    const DirectoryLock lock(directoryOf(target), LOCK_EX);
    struct stat old {};
    const bool exists = ::lstat(target.c_str(), &old) == 0;
    if (exists ? !mayReplace(target, old) : errno != ENOENT)
        return false;

    std::string temp;
    const int fd = createBeside(target, temp);
    if (fd < 0)
        return false;
    const bool written = (!exists || takeOverAttributes(fd, old)) && writeAll(fd, bytes, size) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (written && closed && ::rename(temp.c_str(), target.c_str()) == 0) {
        lock.sync();
        return true;
    }
    ::unlink(temp.c_str());
    return false;
}

} // namespace kelvoro
