#include "platform/qt_services.h"

#include "core/player_texts.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <chrono>
#include <thread>

namespace kelvoro {

QtClock::QtClock()
{
    elapsed.start();
}

uint32_t QtClock::tickCount()
{
    const auto tick = static_cast<uint32_t>(elapsed.elapsed() - stopped.totalMs());
    // Unsigned differences carry the wrap of the count; only a step back is held.
    if (static_cast<int32_t>(tick - lastTick) > 0)
        lastTick = tick;
    return lastTick;
}

void QtClock::sleep(uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

QtTimers::QtTimers(QObject* receiver) : receiver(receiver) {}

int QtTimers::periodFor(int16_t timeout)
{
    return std::max<int>(static_cast<uint16_t>(timeout), minimumPeriod);
}

void QtTimers::start(uint16_t id, int16_t period)
{
    if (id < timers.size())
        timers[id].start(periodFor(period), Qt::PreciseTimer, receiver);
}

void QtTimers::stop(uint16_t id)
{
    if (id < timers.size())
        timers[id].stop();
}

bool QtTimers::isRunning(uint16_t id) const
{
    return id < timers.size() && timers[id].isActive();
}

uint16_t QtTimers::gameId(int qtTimerId) const
{
    for (uint16_t id = 1; id < timers.size(); ++id)
        if (timers[id].isActive() && timers[id].timerId() == qtTimerId)
            return id;
    return 0;
}

QtDialogs::QtDialogs(QWidget* owner) : owner(owner) {}

void QtDialogs::messageBox(const QString& text, const QString& caption)
{
    // A box without a caption of its own gets the system's usual one.
    QMessageBox box(QMessageBox::NoIcon, caption.isEmpty() ? BoxTexts::defaultCaption() : caption, text,
                    QMessageBox::Ok, owner);
    box.exec();
}

void QtDialogs::beep()
{
    QApplication::beep();
}

void QtDialogs::quit()
{
    // exit() only ends the event loop once the running handler has returned; hiding the window
    // first makes the end visible at once.
    if (owner)
        owner->hide();
    quitting = true;
    QCoreApplication::exit(0);
}

void QtMenuChecks::add(uint16_t id, QAction* item)
{
    items.insert(id, item);
}

void QtMenuChecks::check(uint16_t id, bool on)
{
    if (QAction* item = items.value(id))
        item->setChecked(on);
}

} // namespace kelvoro
