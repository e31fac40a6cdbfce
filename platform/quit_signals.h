// SIGTERM, SIGINT, SIGHUP and SIGQUIT (a desktop logging out, a terminal closing, the keys that
// stop a program in a terminal) turned into a call on the event loop, so that they end the
// program the same orderly way as EXIT.
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace kelvoro {

class QuitSignals {
public:
    // Only one may exist at a time: the signal handler writes to its pipe.
    explicit QuitSignals(std::function<void()> onSignal);
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    std::function<void()> onSignal;
    std::unique_ptr<QSocketNotifier> notifier;
};

} // namespace kelvoro
