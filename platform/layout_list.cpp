/*
 * Runs the listing once on a worker thread and hands the result to callers on the object's own
 * thread. whenListed answers at once or queues the callback; the worker posts take through the
 * event loop, which stores the list and serves the queue. No member has a lock, so start and
 * whenListed belong on the object's thread.
 */
#include "platform/layout_list.h"

#include "platform/glyph_coverage.h"
#include "platform/system_layouts.h"
#include "platform/usable_layouts.h"

#include <QMetaObject>

#include <utility>

namespace kelvoro {

LayoutList::LayoutList(Listing listing, QObject* parent) : QObject(parent), listing(std::move(listing)) {}

LayoutList::~LayoutList()
{
    if (worker.joinable())
        worker.join();
}

void LayoutList::start()
{
    if (worker.joinable() || listed)
        return;
    worker = std::thread([this] {
        std::vector<ListedLayout> layouts = listing();
        // Back on the list's thread; dropped if the list is gone by then.
        QMetaObject::invokeMethod(
            this, [this, layouts = std::move(layouts)]() mutable { take(std::move(layouts)); }, Qt::QueuedConnection);
    });
}

void LayoutList::whenListed(Ready ready)
{
    if (listed) {
        ready(*listed);
        return;
    }
    waiting.push_back(std::move(ready));
    start();
}

void LayoutList::take(std::vector<ListedLayout> layouts)
{
    worker.join();
    listed = std::move(layouts);
    // The queue is emptied first, so a callback may safely call whenListed again.
    for (const Ready& ready : std::exchange(waiting, {}))
        ready(*listed);
}

std::vector<ListedLayout> LayoutList::listUsableLayouts()
{
    SystemLayouts layouts;
    return usableLayouts(layouts, GlyphCoverage());
}

} // namespace kelvoro
