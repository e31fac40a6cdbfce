#include "scores/safe_file.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvoro {

namespace {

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

} // namespace

FileStart readFileStart(const char* path, uint8_t* buffer, std::size_t capacity)
{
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
    // A fixed name: a copy left behind by a crash is simply overwritten by the next write.
    const std::string temp = std::string(path) + ".new";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, bytes, size) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (written && closed && ::rename(temp.c_str(), path) == 0)
        return true;
    ::unlink(temp.c_str());
    return false;
}

} // namespace kelvoro
