// The window that lists every keyboard layout, used with the keyboard alone, and the list it
// shows, made once on a thread of its own.
#include "platform/layout_chooser.h"
#include "platform/layout_list.h"
#include "platform/recent_layouts.h"
#include "shell/recent_layout_items.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <atomic>
#include <clocale>
#include <utility>
#include <thread>
#include <gtest/gtest.h>

extern "C" int _nl_msg_cat_cntr; // the C library's count of catalogue changes

namespace kelvoro {
namespace {

// In the registry's order: every variant of "us" first.
std::vector<ListedLayout> someLayouts()
{
    // The names are written in the xkb form, with the variant in brackets. The result of fromText
    // is dereferenced unchecked, so every name given here has to parse.
    const auto listed = [](const char* name, const char* description) {
        return ListedLayout{*XkbLayoutName::fromText(name), description};
    };
    return {listed("us", "English (US)"), listed("us(rus)", "Russian (US, phonetic)"), listed("by", "Belarusian"),
            listed("de", "German"), listed("de(nodeadkeys)", "German (no dead keys)"), listed("fr", "French"),
            listed("ru", "Russian")};
}

// The filter hides rows and leaves them in the list, so the hidden ones must be skipped. The texts
// come in the order the window shows them.
QStringList shownRows(const LayoutChooser& chooser)
{
    QStringList rows;
    for (int row = 0; row < chooser.layoutList()->count(); ++row)
        if (!chooser.layoutList()->item(row)->isHidden())
            rows.append(chooser.layoutList()->item(row)->text());
    return rows;
}

// A key press and its release, with the text it types.
void press(QWidget* widget, Qt::Key key, const QString& text = {})
{
    // sendEvent delivers the event before it returns, so the events can live on the stack and a
    // test can look at the result straight after the call.
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &up);
}

// Every key goes to the widget that has the focus, as the player's would.
void press(Qt::Key key)
{
    // Needs a widget with the focus, so a test must first show and activate its window and let the
    // pending events run.
    press(QApplication::focusWidget(), key);
}

void type(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        press(widget, Qt::Key(c.toUpper().unicode()), c); // Qt's key codes of letters are their capitals

}

TEST(LayoutChooser, TheKeyboardAloneFiltersMovesAndChooses)
{
    // One run of the window: the text typed, then the keys pressed, the rows shown before those
    // keys, and the name chosen. An empty chosen means that the window was dismissed.
    struct Case {
        const char* what;
        const char* typed;
        std::vector<Qt::Key> keys;
        QStringList shown;
        std::optional<std::string> chosen;
    };
    // All three match "ru" and "rus", "Belarusian" by a part within the word. The rows stay sorted
    // by description, and the rank of a match decides only which row is current: Enter takes
    // "Russian", the second row.
    const QStringList russian{"Belarusian", "Russian", "Russian (US, phonetic)"};
    // In the case with Up and Down, the first Down goes from "German" to "German (no dead keys)".
    // The second finds no shown row below and stays, and Up returns to "German", so "de" is
    // chosen. Had the second Down moved on to a hidden row, Up would have ended on the other
    // layout.
    const Case cases[] = {
        {"nothing typed: every layout by its description, Enter takes the first",
         "",
         {Qt::Key_Return},
         {"Belarusian", "English (US)", "French", "German", "German (no dead keys)", "Russian", "Russian (US, phonetic)"},
         "by"},
        {"Enter takes the best match", "germ", {Qt::Key_Return}, {"German", "German (no dead keys)"}, "de"},
        {"Down moves to the next", "germ", {Qt::Key_Down, Qt::Key_Enter}, {"German", "German (no dead keys)"},
         "de(nodeadkeys)"},
        {"Up and Down skip the layouts left out", "germ", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return},
         {"German", "German (no dead keys)"}, "de"},
        {"any case, any part", "DEAD", {Qt::Key_Return}, {"German (no dead keys)"}, "de(nodeadkeys)"},
        {"the name typed whole comes first", "ru", {Qt::Key_Return}, russian, "ru"},
        {"then a description that begins with the text", "rus", {Qt::Key_Return}, russian, "ru"},
        {"then a word that begins with it", "phon", {Qt::Key_Return}, {"Russian (US, phonetic)"}, "us(rus)"},
        {"a name is found by its name", "by", {Qt::Key_Return}, {"Belarusian"}, "by"},
        {"Escape chooses nothing", "fr", {Qt::Key_Escape}, {"French"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case, so that no filter text, current row or result carries over.
        LayoutChooser chooser(nullptr);
        chooser.showLayouts(someLayouts());
        chooser.show();
        chooser.activateWindow();
        // Activation and focus arrive as events, so they must be processed before the focus is
        // checked. The check is an ASSERT because the typing below goes to whichever widget has
        // the focus.
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), chooser.filterField()) << "the filter field has the focus";
        type(QApplication::focusWidget(), QString::fromUtf8(c.typed));
        EXPECT_EQ(shownRows(chooser), c.shown);
        for (Qt::Key key : c.keys)
            press(key);
        EXPECT_FALSE(chooser.isVisible()) << "the window closed";
        EXPECT_EQ(chooser.result(), c.chosen ? QDialog::Accepted : QDialog::Rejected);
        const std::optional<XkbLayoutName> chosen = chooser.chosen();
        // Both sides are compared as optional text, so a dismissed window and a chosen name go
        // through the same check.
        EXPECT_EQ(chosen ? std::optional(chosen->text()) : std::nullopt, c.chosen);
    }
}

TEST(LayoutChooser, EnterWithNothingToChooseKeepsTheWindowOpen)
{
    LayoutChooser chooser(nullptr);
    // Finds the status label by its type, as the first QLabel inside the window.
    const QLabel* status = chooser.findChild<QLabel*>();
    ASSERT_TRUE(status);
    chooser.show();
    chooser.activateWindow();
    QApplication::processEvents();
    // Typed while the list is still empty. The text must survive until showLayouts, which filters
    // by it at once.
    type(chooser.filterField(), QStringLiteral("ger"));
    press(Qt::Key_Return);
    EXPECT_TRUE(chooser.isVisible()) << "no list yet";
    EXPECT_EQ(status->text(), QStringLiteral("Reading the keyboard layouts…"));

    chooser.showLayouts(someLayouts());
    EXPECT_EQ(shownRows(chooser), QStringList({"German", "German (no dead keys)"})) << "what was typed meanwhile filters";
    EXPECT_EQ(chooser.layoutList()->currentItem()->text(), QStringLiteral("German"));
    EXPECT_TRUE(status->isHidden());
    // The field still holds "ger", so the filter becomes "gerxx", which no layout matches.
    type(chooser.filterField(), QStringLiteral("xx"));
    EXPECT_EQ(status->text(), QStringLiteral("No layout has that name."));
    EXPECT_TRUE(status->isVisible());
    press(Qt::Key_Return);
    EXPECT_TRUE(chooser.isVisible()) << "no match";
    EXPECT_FALSE(chooser.chosen());
}

// On a French desktop the names are xkb-data's French ones, in their order, and the filter finds
// them by what the list shows. English where the desktop speaks it.
TEST(LayoutChooser, NamesTheLayoutsInTheDesktopsLanguage)
{
    // The language and the locale belong to the whole process, so both are saved here and put back
    // before the results are checked. The locale is copied into a string because a later setlocale
    // may overwrite the text its pointer leads to.
    const QByteArray language = qgetenv("LANGUAGE");
    const std::string locale = setlocale(LC_ALL, nullptr);
    // Opens a new window under the given language and returns its rows twice: unfiltered, and
    // after typing "allem". That text is part of "Allemand" but of no English description, so the
    // filter must search the translated names.
    const auto shownIn = [](const char* desktopLanguage) {
        qputenv("LANGUAGE", desktopLanguage);
        ++_nl_msg_cat_cntr; // gettext keeps what it found until told that the catalogues changed
        LayoutChooser chooser(nullptr);
        chooser.showLayouts(someLayouts());
        QStringList all = shownRows(chooser);
        type(chooser.filterField(), QStringLiteral("allem"));
        return std::pair(all, shownRows(chooser));
    };
    // gettext ignores LANGUAGE while the locale is plain "C", so another locale has to be in force
    // before the names are asked for.
    ASSERT_TRUE(setlocale(LC_ALL, "C.UTF-8")) << "the C.UTF-8 locale is built into the C library";
    const auto [french, frenchFiltered] = shownIn("fr");
    const auto [english, englishFiltered] = shownIn("en");
    qputenv("LANGUAGE", language);
    setlocale(LC_ALL, locale.c_str());
    // Raised once more so that translations found during this test are not kept for later ones.
    ++_nl_msg_cat_cntr;

    EXPECT_EQ(french, QStringList({"Allemand", "Allemand (sans touche morte)", "Anglais (US)", "Biélorusse", "Français",
                                   "Russe", "Russe (US, phonétique)"}));
    EXPECT_EQ(frenchFiltered, QStringList({"Allemand", "Allemand (sans touche morte)"}));
    EXPECT_EQ(english, QStringList({"Belarusian", "English (US)", "French", "German", "German (no dead keys)", "Russian",
                                    "Russian (US, phonetic)"}));
    EXPECT_TRUE(englishFiltered.isEmpty());
}

TEST(LayoutList, ListsOnceOffTheCallersThreadAndHandsTheListToEachWaiter)
{
    // The listing function runs on another thread and leaves two traces: how often it ran and on
    // which thread. listedOn is read only after the wait below.
    std::atomic<int> listings = 0;
    std::thread::id listedOn;
    LayoutList list([&] {
        ++listings;
        listedOn = std::this_thread::get_id();
        return someLayouts();
    });
    std::vector<std::size_t> sizes;
    // One waiter signs up before the start and one after it. Neither may be called until this
    // thread runs its event loop, so sizes is still empty right after both calls.
    list.whenListed([&](const std::vector<ListedLayout>& layouts) { sizes.push_back(layouts.size()); });
    list.start();
    list.whenListed([&](const std::vector<ListedLayout>& layouts) { sizes.push_back(layouts.size()); });
    EXPECT_TRUE(sizes.empty()) << "the waiters hear of the list on their own thread, from its event loop";
    // The listing above returns at once; this only waits for its thread to hand it over.
    for (QDeadlineTimer deadline(5000); sizes.size() < 2 && !deadline.hasExpired();)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Each waiter was called once and got all seven layouts.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{7, 7}));
    EXPECT_NE(listedOn, std::this_thread::get_id());
    ASSERT_TRUE(list.layouts());
    // Index 6 is the last entry of someLayouts, so the list keeps the order it was given in;
    // sorting by description is left to the window.
    EXPECT_EQ(list.layouts()->at(6).description, "Russian");

    list.whenListed([&](const std::vector<ListedLayout>& layouts) { sizes.push_back(layouts.size()); });
    // The callback runs inside whenListed this time, without a turn of the event loop.
    EXPECT_EQ(sizes.size(), 3u) << "once listed, at once";
    // Starting again once the list is there must not read the layouts a second time, so the count
    // stays at 1.
    list.start();
    EXPECT_EQ(listings, 1);
}

TEST(LayoutList, GoneBeforeTheListIsThereWaitsForItsThreadAndCallsNoOne)
{
    // Declared outside the inner block so that it outlives the list, whose callback refers to it.
    bool called = false;
    {
        LayoutList list([] { return someLayouts(); });
        list.whenListed([&](const std::vector<ListedLayout>&) { called = true; });
    }
    // Runs whatever events are still queued after the list is gone, so that a late call to the
    // waiter would show up here.
    QApplication::processEvents();
    EXPECT_FALSE(called);
}

QStringList itemTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* item : menu.actions())
        texts.append(item->text());
    return texts;
}

// The test runner gives each test its own empty settings.
TEST(RecentLayoutItems, ShowTheLayoutsChosenLastAboveOtherLayoutAndChooseThem)
{
    // Remembered in this order, "ru" is the most recent and must stand above "de".
    for (const char* layout : {"de", "ru"})
        rememberRecentLayout(*XkbLayoutName::fromText(layout));
    QWidget owner;
    QMenu menu;
    std::vector<std::string> chosen;
    // The listing function is passed in, so the names come from someLayouts and not from the
    // machine. The other callback records each layout the player takes.
    RecentLayoutItems items(menu, owner, [&](const XkbLayoutName& layout) { chosen.push_back(layout.text()); },
                            someLayouts);
    EXPECT_EQ(itemTexts(menu), QStringList({"ru", "de", "Other layout…"})) << "by their names until the list is there";

    // Emitting the signal by hand stands for opening the menu, which sets off the listing. The
    // list arrives through the event loop, so the test waits for it, for five seconds at most.
    emit menu.aboutToShow();
    for (QDeadlineTimer deadline(5000); !items.layoutList().layouts() && !deadline.hasExpired();)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_TRUE(items.layoutList().layouts()) << "opening the menu lists the layouts";
    // The menu is opened again now that the list is there, and its items change from names such as
    // "ru" to descriptions.
    emit menu.aboutToShow();
    EXPECT_EQ(itemTexts(menu), QStringList({"Russian", "German", "Other layout…"}));

    // Item 1 is "German", the second of the recent layouts. Taking it must both report "de" and
    // move it to the front, which the next opening shows without listing it twice.
    menu.actions().at(1)->trigger();
    EXPECT_EQ(chosen, std::vector<std::string>{"de"});
    EXPECT_EQ(recentLayouts().front().text(), "de") << "the layout taken comes first";
    emit menu.aboutToShow();
    EXPECT_EQ(itemTexts(menu), QStringList({"German", "Russian", "Other layout…"}));
}

} // namespace
} // namespace kelvoro
