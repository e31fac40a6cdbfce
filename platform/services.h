// The platform services the game needs besides drawing: clock, timers, dialogs, the menu's
// check marks, the tone output and the history of games. The program installs the real ones;
// tests install doubles that never block.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace kelvoro {

class Clock {
public:
    virtual ~Clock() = default;
    virtual uint32_t tickCount() = 0;     // milliseconds, rising, wrapping at 32 bits
    virtual void sleep(uint32_t ms) = 0;  // blocks; handles no window event
    // From now on, whether time the process spends stopped is left out of the tick count: while
    // a game's duration is being counted. Watching for stops costs a little CPU all the time, so
    // the clock does it only then.
    virtual void leaveOutStops(bool on) { (void)on; }
};

class Timers {
public:
    virtual ~Timers() = default;
    // Starts (or restarts) the game window's timer `id` with a period of `period` ms.
    virtual void start(uint16_t id, int16_t period) = 0;
    virtual void stop(uint16_t id) = 0;
    virtual bool isRunning(uint16_t id) const = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void messageBox(const QString& text, const QString& caption) = 0; // modal, one OK button
    // The speed dialog: returns the edited text after OK, nothing after Cancel.
    virtual std::optional<QString> inputSpeed(const QString& caption, const QString& text) = 0;
    virtual void showHelp() = 0;
    virtual void beep() = 0;
    // Ends the program: the window goes at once, the event loop as soon as the handler returns.
    virtual void quit() = 0;
};

class MenuChecks {
public:
    virtual ~MenuChecks() = default;
    virtual void check(uint16_t id, bool on) = 0;
};

class GameHistory;
class ToneOutput;

struct Platform {
    Clock* clock = nullptr;
    Timers* timers = nullptr;
    Dialogs* dialogs = nullptr;
    MenuChecks* menu = nullptr;
    ToneOutput* tones = nullptr;
    GameHistory* history = nullptr; // where finished games go; none keeps no history
};

// The services in force. Set once at start-up, or by a test.
Platform& platform();

} // namespace kelvoro
