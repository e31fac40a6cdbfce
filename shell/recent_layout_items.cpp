/*
 * Keeps a block of menu items for the recent layouts in front of one fixed item that opens the
 * chooser. Both kinds of item end in take(), which stores the layout before handing it on, and
 * each opening of the menu rebuilds the block from what is stored.
 */
#include "shell/recent_layout_items.h"

#include "core/player_texts.h"
#include "platform/layout_chooser.h"
#include "platform/recent_layouts.h"

#include <QEvent>
#include <QMenu>

#include <algorithm>

namespace kelvoro {

RecentLayoutItems::RecentLayoutItems(QMenu& menu, QWidget& owner, Choose choose, LayoutList::Listing listing)
    : QObject(&menu), menu(menu), owner(owner), choose(std::move(choose)), list(std::move(listing))
{
    // Made before the first refresh(), which inserts the recent items in front of it.
    other = menu.addAction(MenuTexts::otherLayout());
    connect(other, &QAction::triggered, this, [this] {
        if (const std::optional<XkbLayoutName> chosen = chooseOtherLayout(&this->owner, list))
            take(*chosen);
    });
    connect(&menu, &QMenu::aboutToShow, this, [this] {
        list.start();
        refresh();
    });
    refresh();
}

void RecentLayoutItems::refresh()
{
    // Deleting an action also takes it out of the menu; the pointers left in the vector are
    // dropped next.
    for (QAction* item : recentItems)
        delete item;
    recentItems.clear();
    const auto& listed = list.layouts();
    for (const XkbLayoutName& layout : recentLayouts()) {
        QString label = QString::fromStdString(layout.text());
        if (listed) {
            const auto found = std::ranges::find(*listed, layout, &ListedLayout::name);
            if (found != listed->end())
                label = QString::fromStdString(found->description);
        }
        auto* item = new QAction(label, &menu);
        connect(item, &QAction::triggered, this, [this, layout] { take(layout); });
        menu.insertAction(other, item);
        recentItems.push_back(item);
    }
}

void RecentLayoutItems::take(const XkbLayoutName& layout)
{
    rememberRecentLayout(layout);
    choose(layout);
}

} // namespace kelvoro
