// Doubles of the platform services: a virtual clock, recorded timers, scripted dialogs and
// recorded check marks, a history kept in memory. Nothing here blocks, opens a window or makes
// a sound.
#pragma once

#include "platform/services.h"
#include "tests/support/recording_history.h"

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace kelvoro::testing {

class FakeClock : public Clock {
public:
    uint32_t tickCount() override { return now; }
    void sleep(uint32_t ms) override
    {
        sleeps.push_back(ms);
        now += ms;
    }

    void leaveOutStops(bool on) override { stopsLeftOut = on; }

    uint32_t now = 1'000'000;
    std::vector<uint32_t> sleeps;
    bool stopsLeftOut = false;
};

class FakeTimers : public Timers {
public:
    void start(uint16_t id, int16_t period) override
    {
        running[id] = period;
        ++starts[id];
    }
    void stop(uint16_t id) override { running.erase(id); }
    bool isRunning(uint16_t id) const override { return running.count(id) != 0; }

    std::map<uint16_t, int16_t> running; // id -> period of the running timers
    std::map<uint16_t, int> starts;      // id -> how often it was started
};

struct ShownBox {
    QString text;
    QString caption;
};

class FakeDialogs : public Dialogs {
public:
    void messageBox(const QString& text, const QString& caption) override
    {
        boxes.push_back({text, caption});
        keepOpen();
    }
    std::optional<QString> inputSpeed(const QString& caption, const QString& text) override
    {
        speedCaptions.push_back(caption);
        speedTexts.push_back(text);
        keepOpen();
        if (speedAnswers.empty())
            return std::nullopt;
        const QString answer = speedAnswers.front();
        speedAnswers.pop_front();
        if (answer.isNull())
            return std::nullopt;
        return answer;
    }
    void showHelp() override { ++helpShown; }
    void beep() override { ++beeps; }
    void quit() override { ++quits; }

    // What happens while a box is open: a real box runs its own event loop, so timers tick on.
    std::function<void()> whileOpen;

    std::vector<ShownBox> boxes;
    std::deque<QString> speedAnswers; // a null QString answers Cancel
    std::vector<QString> speedCaptions, speedTexts;
    int helpShown = 0;
    int beeps = 0;
    int quits = 0;

private:
    void keepOpen()
    {
        if (whileOpen)
            std::exchange(whileOpen, nullptr)(); // once: a box opened meanwhile closes at once
    }
};

class FakeMenuChecks : public MenuChecks {
public:
    void check(uint16_t id, bool on) override
    {
        if (on)
            checked.insert(id);
        else
            checked.erase(id);
    }
    std::set<uint16_t> checked{105, 109, 128, 300, 301}; // the marks the menu starts with: following the desktop on ANSI
};

// Installs the doubles for the lifetime of the object.
struct FakePlatform {
    FakePlatform() { platform() = Platform{&clock, &timers, &dialogs, &menu, nullptr, &history}; }
    ~FakePlatform() { platform() = Platform{}; }

    FakeClock clock;
    FakeTimers timers;
    FakeDialogs dialogs;
    FakeMenuChecks menu;
    RecordingHistory history;
};

} // namespace kelvoro::testing
