// The time this process has spent stopped (SIGSTOP, Ctrl+Z in a terminal, a debugger), which the
// game's clock leaves out: a game stopped for an hour was not played for an hour.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace kelvoro {

// A stopped process cannot notice its stop, only its continuation (SIGCONT). A watcher thread
// looks at the monotonic clock every `period`; a gap in its beat that a continuation explains is
// stopped time, taken off up to a period after the continuation. A stop is counted short by at
// most one period, never long. Only one may exist at a time: the signal handler is the process's.
class StoppedTime {
public:
    static constexpr std::chrono::milliseconds period{100};

    StoppedTime();
    ~StoppedTime();
    StoppedTime(const StoppedTime&) = delete;
    StoppedTime& operator=(const StoppedTime&) = delete;

    int64_t totalMs() const { return stoppedMs.load(); }

private:
    void watch();

    std::atomic<int64_t> stoppedMs = 0;
    int64_t startedAt = 0; // the watch's first beat, before its thread runs
    std::mutex mutex;
    std::condition_variable wake;
    bool quitting = false;
    std::thread watcher;
};

} // namespace kelvoro
