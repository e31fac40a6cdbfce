// The game's clock against real time: time the process spends stopped is not counted.
#include "platform/qt_services.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kelvoro::testing {
namespace {

// While a game's duration is counted the clock leaves stops out; otherwise nothing watches for
// them (so the idle program costs no CPU), and a stop passes as time like any other.
class GameClock : public ::testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(LeavingStopsOutOrNot, GameClock, ::testing::Bool());

TEST_P(GameClock, TimeSpentStoppedIsLeftOutWhileAsked)
{
    using namespace std::chrono;
    const bool leftOut = GetParam();
    constexpr auto lifetime = milliseconds(1800), stopped = milliseconds(1000);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A clock made after the fork, as the game makes its own, read across a stretch of real time.
        QtClock clock;
        clock.leaveOutStops(leftOut);
        const uint32_t start = clock.tickCount();
        const auto end = steady_clock::now() + lifetime;
        const char ready = 1;
        [[maybe_unused]] const ssize_t told = ::write(ends[1], &ready, 1);
        while (steady_clock::now() < end)
            std::this_thread::sleep_for(milliseconds(10));
        const uint32_t counted = clock.tickCount() - start;
        [[maybe_unused]] const ssize_t written = ::write(ends[1], &counted, sizeof counted);
        ::_exit(0);
    }
    char ready = 0;
    ASSERT_EQ(::read(ends[0], &ready, 1), 1);
    std::this_thread::sleep_for(milliseconds(300));
    ASSERT_EQ(::kill(child, SIGSTOP), 0);
    std::this_thread::sleep_for(stopped);
    ASSERT_EQ(::kill(child, SIGCONT), 0);
    uint32_t counted = 0;
    ASSERT_EQ(::read(ends[0], &counted, sizeof counted), ssize_t(sizeof counted));
    ::waitpid(child, nullptr, 0);
    ::close(ends[0]);
    ::close(ends[1]);
    // The child lived at least 1.8 s of real time, 1 s of it stopped; a stop may be counted
    // short by one beat of the watch (0.1 s), and a busy machine adds a little.
    const auto played = milliseconds(counted);
    if (!leftOut) {
        EXPECT_GE(played, lifetime);
        return;
    }
    EXPECT_GE(played, lifetime - stopped - milliseconds(100));
    EXPECT_LT(played, lifetime - stopped + StoppedTime::period + milliseconds(250));
}

} // namespace
} // namespace kelvoro::testing
