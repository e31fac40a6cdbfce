// The items of Key Sets > Keyboard Layout that name layouts of the system's: the layouts chosen
// last, then "Other layout…", which opens the window that lists them all.
#pragma once

#include "core/layout_name.h"
#include "platform/layout_list.h"

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace kelvoro {

class RecentLayoutItems : public QObject {
public:
    using Choose = std::function<void(const XkbLayoutName&)>;

    // Adds the items at the end of `menu`; a layout taken from them is remembered among the
    // recent ones, then handed to `choose`. The chooser window opens over `owner`. Opening the
    // menu starts the listing of the system's layouts, so the window seldom waits for it.
    RecentLayoutItems(QMenu& menu, QWidget& owner, Choose choose,
                      LayoutList::Listing listing = LayoutList::listUsableLayouts);

    const LayoutList& layoutList() const { return list; }
    // "Other layout…", for the menu's translator to give it its text in the language in force.
    QAction* otherLayoutItem() const { return other; }

private:
    // The recent layouts again, each by its description once the list has it.
    void refresh();
    void take(const XkbLayoutName& layout);

    QMenu& menu;
    QWidget& owner;
    Choose choose;
    LayoutList list;
    QAction* other;
    std::vector<QAction*> recentItems;
};

} // namespace kelvoro
