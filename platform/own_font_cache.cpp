#include "platform/own_font_cache.h"

#include <QThread>
#include <memory>

namespace kelvoro {

void withOwnFontCache(const std::function<void()>& work)
{
    const std::unique_ptr<QThread> thread(QThread::create(work));
    thread->start();
    // A thread that could not be made (the system's limit on threads reached) is neither running
    // nor finished; the work is done here then, and its faces stay open.
    if (!thread->isRunning() && !thread->isFinished())
        work();
    thread->wait();
}

} // namespace kelvoro
