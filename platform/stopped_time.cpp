#include "platform/stopped_time.h"

#include <algorithm>
#include <csignal>
#include <ctime>

namespace kelvoro {

namespace {

// When the last continuation came, on the monotonic clock in nanoseconds; 0: none since the
// watcher last looked.
std::atomic<int64_t> continuedAt = 0;
struct sigaction previousAction;

int64_t monotonicNs()
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now); // safe in a signal handler
    return int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void noteContinuation(int)
{
    continuedAt = monotonicNs();
}

} // namespace

StoppedTime::StoppedTime()
{
    struct sigaction action {};
    action.sa_handler = noteContinuation;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGCONT, &action, &previousAction);
    watcher = std::thread([this] { run(); });
}

StoppedTime::~StoppedTime()
{
    {
        const std::lock_guard lock(mutex);
        quitting = true;
    }
    wake.notify_all();
    watcher.join();
    ::sigaction(SIGCONT, &previousAction, nullptr);
}

void StoppedTime::watch(bool on)
{
    {
        const std::lock_guard lock(mutex);
        if (watching == on)
            return;
        watching = on;
        watchedFrom = monotonicNs();
    }
    wake.notify_all();
}

void StoppedTime::run()
{
    // A beat later than this is a stop when a continuation explains it, else a busy machine.
    constexpr int64_t toleranceNs = 50'000'000;
    const int64_t periodNs = std::chrono::nanoseconds(period).count();
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return quitting || watching; });
        if (quitting)
            return;
        int64_t last = watchedFrom;
        int64_t gapFrom = -1; // the beat before a gap not yet explained
        continuedAt = 0;      // a continuation before the watch explains no gap in it
        bool watched = true;
        while (watched) {
            watched = !wake.wait_for(lock, period, [this] { return quitting || !watching; });
            const int64_t now = monotonicNs();
            const bool late = now - last - periodNs > toleranceNs;
            if (late)
                gapFrom = last;
            const int64_t continued = continuedAt.exchange(0);
            // The stop began after the beat before the gap and ended at the continuation; counted
            // from that beat's end, it is never counted longer than it lasted. The handler may
            // run after the watcher has woken: the gap waits one beat for it.
            if (gapFrom >= 0 && continued > gapFrom) {
                stoppedMs += std::max<int64_t>(continued - gapFrom - periodNs, 0) / 1'000'000;
                gapFrom = -1;
            } else if (!late) {
                gapFrom = -1;
            }
            last = now;
        }
    }
}

} // namespace kelvoro
