// The real platform services on Qt.
#pragma once

#include "platform/help_viewer.h"
#include "platform/services.h"
#include "platform/stopped_time.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <array>

class QAction;
class QObject;
class QWidget;

namespace kelvoro {

class QtClock : public Clock {
public:
    QtClock();
    uint32_t tickCount() override;
    void leaveOutStops(bool on) override { stopped.watch(on); }
    void sleep(uint32_t ms) override;

private:
    QElapsedTimer elapsed;
    StoppedTime stopped;  // left out of the tick count
    uint32_t lastTick = 0; // the count never runs back when a stop is subtracted late
};

// One QBasicTimer per game timer id; Qt picks its own ids, so events are mapped back here.
class QtTimers : public Timers {
public:
    explicit QtTimers(QObject* receiver);
    void start(uint16_t id, int16_t period) override;
    void stop(uint16_t id) override;
    bool isRunning(uint16_t id) const override;
    // The game timer id of a Qt timer event, or 0 when it is none of ours.
    uint16_t gameId(int qtTimerId) const;

    // The period of a timer for a 16-bit timeout: read as unsigned, never faster than this floor.
    static int periodFor(int16_t timeout);
    static constexpr int minimumPeriod = 10;

private:
    QObject* receiver;
    std::array<QBasicTimer, 5> timers; // indexed by game id 1, 3, 4
};

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* owner);
    void messageBox(const QString& text, const QString& caption) override;
    std::optional<QString> inputSpeed(const QString& caption, const QString& text) override;
    void showHelp() override;
    void beep() override;
    void quit() override;
    // Whether quit() was called: one called inside a box's own event loop ended only that loop.
    bool quitRequested() const { return quitting; }

private:
    QWidget* owner;
    bool quitting = false;
    QPointer<HelpViewer> helpViewer; // the one viewer of this owner, while it is open
};

class QtMenuChecks : public MenuChecks {
public:
    void add(uint16_t id, QAction* item);
    void check(uint16_t id, bool on) override;

private:
    QHash<uint16_t, QAction*> items;
};

} // namespace kelvoro
