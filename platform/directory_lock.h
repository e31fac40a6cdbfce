// An advisory lock on a directory, by which copies of the game that share files in it take turns.
#pragma once

#include <chrono>
#include <string>
#include <sys/file.h>

namespace kelvoro {

// The directory serves even before the files exist and leaves nothing behind. Without a directory
// that can be opened the work goes on unlocked. Holders keep the lock for a few milliseconds, so
// one that keeps it for seconds is stuck (a stopped copy of the game): the wait gives up then.
class DirectoryLock {
public:
    // `operation` is LOCK_SH or LOCK_EX.
    DirectoryLock(const std::string& directory, int operation,
                  std::chrono::milliseconds patience = std::chrono::seconds(2));
    ~DirectoryLock(); // releases the lock
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    // False only when another holder kept the lock past the patience: the work must not go on.
    bool mayProceed() const { return !gaveUp; }
    bool held() const { return fd >= 0; }
    // Makes a rename in the directory durable.
    void sync() const;

private:
    int fd;
    bool gaveUp = false;
};

} // namespace kelvoro
