// The usable keyboard layouts, listed once on a thread of their own: listing compiles every
// layout the system has, about 1.5 s, which the window's thread must not wait for.
#pragma once

#include "platform/layout_registry.h"

#include <QObject>

#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace kelvoro {

class LayoutList : public QObject {
public:
    using Listing = std::function<std::vector<ListedLayout>()>;
    using Ready = std::function<void(const std::vector<ListedLayout>&)>;

    // `listing` runs on the list's own thread, once; by default the system's usable layouts.
    explicit LayoutList(Listing listing = listUsableLayouts, QObject* parent = nullptr);
    // Waits for a listing under way: it cannot be stopped halfway.
    ~LayoutList() override;

    // Starts the listing unless it has started.
    void start();
    // Runs `ready` on this object's thread once the list is there, at once if it is; starts it.
    void whenListed(Ready ready);
    // The list, or nothing while it is being made.
    const std::optional<std::vector<ListedLayout>>& layouts() const { return listed; }

    // The system's usable layouts, with fonts and keymaps of the calling thread's own.
    static std::vector<ListedLayout> listUsableLayouts();

private:
    void take(std::vector<ListedLayout> layouts);

    Listing listing;
    std::thread worker;
    std::optional<std::vector<ListedLayout>> listed;
    std::vector<Ready> waiting;
};

} // namespace kelvoro
