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

// A stopped process cannot notice its stop, only its continuation (SIGCONT). While watching, a
// watcher thread looks at the monotonic clock every `period`; a gap in its beat that a
// continuation explains is stopped time, taken off up to a period after the continuation. A stop
// is counted short by at most one period, never long. Not watching, the thread sleeps until it is
// told to watch, and stops then are not counted. Only one may exist at a time: the signal handler
// is the process's.
class StoppedTime {
public:
    static constexpr std::chrono::milliseconds period{100};

    StoppedTime();
    ~StoppedTime();
    StoppedTime(const StoppedTime&) = delete;
    StoppedTime& operator=(const StoppedTime&) = delete;

    int64_t totalMs() const { return stoppedMs.load(); }
    // Starts or ends the watch; it starts ended.
    void watch(bool on);

private:
    void run();

    std::atomic<int64_t> stoppedMs = 0;
    bool watching = false;
    int64_t watchedFrom = 0; // the watch's first beat, before its thread wakes
    std::mutex mutex;
    std::condition_variable wake;
    bool quitting = false;
    std::thread watcher;
};

} // namespace kelvoro
