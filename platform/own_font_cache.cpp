#include "platform/own_font_cache.h"

#include <QThread>
#include <memory>

namespace kelvoro {

void withOwnFontCache(const std::function<void()>& work)
{
    const std::unique_ptr<QThread> thread(QThread::create(work));
    thread->start();
    thread->wait();
}

} // namespace kelvoro
