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
} // namespace

void buildMainMenu(QMenuBar& bar, GameWindow& window, QtMenuChecks& checks)
{
    MenuBuilder build{window, checks};

    QMenu* speed = bar.addMenu(QStringLiteral("Speed"));
    build.checkable(speed, QStringLiteral("Very Slow"), cmVerySlow);
    build.checkable(speed, QStringLiteral("Slow"), cmSlow);
    build.checkable(speed, QStringLiteral("Moderate"), cmModerate, true);
    build.checkable(speed, QStringLiteral("Fast"), cmFast);
    build.checkable(speed, QStringLiteral("Very Fast"), cmVeryFast);
    speed->addSeparator();
    build.item(speed, QStringLiteral("User Define"), cmUserDefine);

    QMenu* soundMenu = bar.addMenu(QStringLiteral("Sound"));
    build.checkable(soundMenu, QStringLiteral("ON"), cmSoundOn, true);
    build.checkable(soundMenu, QStringLiteral("OFF"), cmSoundOff);

    QMenu* keySets = bar.addMenu(QStringLiteral("Key Sets"));
    build.item(keySets, QStringLiteral("User Key Set"), cmUserKey);
    QMenu* predefined = keySets->addMenu(QStringLiteral("Predefined Key Sets"));
    for (uint16_t id = cmLevel1; id <= cmLevel18; ++id)
        build.checkable(predefined, QStringLiteral("LEVEL %1").arg(id - cmUserKey, 2), id, id == cmLevel1);
    keySets->addSeparator();
    QMenu* layouts = keySets->addMenu(QStringLiteral("Keyboard Layout"));
    for (const KeyboardLayout& layout : keyboardLayouts)
        build.checkable(layouts, QString::fromLatin1(layout.name), layoutCommand(layout.id),
                        layout.id == window.state.settings.keyboardLayout);

    QMenu* highScores = bar.addMenu(QStringLiteral("High Scores"));
    build.item(highScores, QStringLiteral("List"), cmHighScores);
    build.item(highScores, QStringLiteral("Reset"), cmResetHighScores);
    build.item(highScores, QStringLiteral("Statistics"), cmStatistics);

    QMenu* help = bar.addMenu(QStringLiteral("Help"));
    build.item(help, QStringLiteral("About this software"), cmAbout);
    help->addSeparator();
    build.item(help, QStringLiteral("Kelvoro's Help"), cmHelp);
}

} // namespace kelvoro
