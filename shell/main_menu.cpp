#include "shell/main_menu.h"

#include "core/command_ids.h"
#include "platform/qt_services.h"
#include "screens/game_window.h"
#include "shell/command_routing.h"

#include <QMenu>
#include <QMenuBar>

namespace kelvoro {

namespace {
struct MenuBuilder {
    GameWindow& window;
    QtMenuChecks& checks;

    void item(QMenu* menu, const QString& text, uint16_t id)
    {
        QAction* action = menu->addAction(text);
        action->setData(id);
        // The builder is gone once the menu is built: the item keeps the window itself.
        QObject::connect(action, &QAction::triggered, &window, [&target = window, id] { routeCommand(target, id); });
    }

    // Qt flips a checkable item when it is chosen; the command's handler then sets the marks.
    void checkable(QMenu* menu, const QString& text, uint16_t id, bool checked = false)
    {
        item(menu, text, id);
        QAction* action = menu->actions().constLast();
        action->setCheckable(true);
        action->setChecked(checked);
        checks.add(id, action);
    }
};

struct TopMenus {
    QMenu* speed;
    QMenu* sound;
    QMenu* keySets;
    QMenu* highScores;
    QMenu* help;
};

void fillMenus(const TopMenus& menus, GameWindow& window, QtMenuChecks& checks)
{
    MenuBuilder build{window, checks};

    build.checkable(menus.speed, QStringLiteral("Very Slow"), cmVerySlow);
    build.checkable(menus.speed, QStringLiteral("Slow"), cmSlow);
    build.checkable(menus.speed, QStringLiteral("Moderate"), cmModerate, true);
    build.checkable(menus.speed, QStringLiteral("Fast"), cmFast);
    build.checkable(menus.speed, QStringLiteral("Very Fast"), cmVeryFast);
    menus.speed->addSeparator();
    build.item(menus.speed, QStringLiteral("User Define"), cmUserDefine);

    build.checkable(menus.sound, QStringLiteral("ON"), cmSoundOn, true);
    build.checkable(menus.sound, QStringLiteral("OFF"), cmSoundOff);

    build.item(menus.keySets, QStringLiteral("User Key Set"), cmUserKey);
    build.checkable(menus.keySets, QStringLiteral("Adaptive"), cmAdaptive);
    QMenu* predefined = menus.keySets->addMenu(QStringLiteral("Predefined Key Sets"));
    for (uint16_t id = cmLevel1; id <= cmLevel18; ++id)
        build.checkable(predefined, QStringLiteral("LEVEL %1").arg(id - cmUserKey, 2), id, id == cmLevel1);
    menus.keySets->addSeparator();
    QMenu* layouts = menus.keySets->addMenu(QStringLiteral("Keyboard Layout"));
    for (const KeyboardLayout& layout : keyboardLayouts)
        build.checkable(layouts, QString::fromLatin1(layout.name), layoutCommand(layout.id),
                        layout.id == window.state.settings.keyboardLayout);

    build.item(menus.highScores, QStringLiteral("List"), cmHighScores);
    build.item(menus.highScores, QStringLiteral("Reset"), cmResetHighScores);
    build.item(menus.highScores, QStringLiteral("Statistics"), cmStatistics);

    build.item(menus.help, QStringLiteral("About this software"), cmAbout);
    menus.help->addSeparator();
    build.item(menus.help, QStringLiteral("Kelvoro's Help"), cmHelp);
}
} // namespace

void buildMainMenu(QMenuBar& bar, GameWindow& window, QtMenuChecks& checks)
{
    const TopMenus menus{bar.addMenu(QStringLiteral("Speed")), bar.addMenu(QStringLiteral("Sound")),
                         bar.addMenu(QStringLiteral("Key Sets")), bar.addMenu(QStringLiteral("High Scores")),
                         bar.addMenu(QStringLiteral("Help"))};
    // A menu opened before the rest of the start brings it forward, as a key or a click on the
    // window does, so no menu opens empty and no command finds the game unloaded.
    for (QMenu* menu : {menus.speed, menus.sound, menus.keySets, menus.highScores, menus.help})
        QObject::connect(menu, &QMenu::aboutToShow, &window, [&window] { window.finishStart(); });
    window.addToRestOfStart([menus, &window, &checks] { fillMenus(menus, window, checks); });
}

} // namespace kelvoro
