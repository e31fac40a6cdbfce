/*
 * Takes an flock on an opened directory by polling until a deadline; closing the descriptor
 * releases it.
 */
#include "platform/directory_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace kelvoro {

DirectoryLock::DirectoryLock(const std::string& directory, int operation, std::chrono::milliseconds patience)
    : fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (fd < 0)
        return;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (::flock(fd, operation | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK || errno == EINTR;
        if (!busy || std::chrono::steady_clock::now() >= deadline) {
            // Only a lock that stayed busy forbids the work. Any other flock error leaves gaveUp
            // false, so mayProceed() still answers true although nothing is held.
            gaveUp = busy;
            ::close(fd);
            fd = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

DirectoryLock::~DirectoryLock()
{
    if (fd >= 0)
        ::close(fd);
}

void DirectoryLock::sync() const
{
    if (fd >= 0)
        ::fsync(fd);
}

} // namespace kelvoro
