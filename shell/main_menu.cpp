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
    build.checkable(speed, QStringLiteral("Very Slow"), cm_very_slow);
    build.checkable(speed, QStringLiteral("Slow"), cm_slow);
    build.checkable(speed, QStringLiteral("Moderate"), cm_moderate, true);
    build.checkable(speed, QStringLiteral("Fast"), cm_fast);
    build.checkable(speed, QStringLiteral("Very Fast"), cm_very_fast);
    speed->addSeparator();
    build.item(speed, QStringLiteral("User Define"), cm_user_define);

    QMenu* soundMenu = bar.addMenu(QStringLiteral("Sound"));
    build.checkable(soundMenu, QStringLiteral("ON"), cm_sound_on, true);
    build.checkable(soundMenu, QStringLiteral("OFF"), cm_sound_off);

    QMenu* keySets = bar.addMenu(QStringLiteral("Key Sets"));
    build.item(keySets, QStringLiteral("User Key Set"), cm_user_key);
    QMenu* predefined = keySets->addMenu(QStringLiteral("Predefined Key Sets"));
    for (uint16_t id = cm_level1; id <= cm_level18; ++id)
        build.checkable(predefined, QStringLiteral("LEVEL %1").arg(id - cm_user_key, 2), id, id == cm_level1);
    keySets->addSeparator();
    QMenu* layouts = keySets->addMenu(QStringLiteral("Keyboard Layout"));
    for (const KeyboardLayout& layout : keyboard_layouts)
        build.checkable(layouts, QString::fromLatin1(layout.name), layoutCommand(layout.id),
                        layout.id == window.state.settings.keyboardLayout);

    QMenu* highScores = bar.addMenu(QStringLiteral("High Scores"));
    build.item(highScores, QStringLiteral("List"), cm_high_scores);
    build.item(highScores, QStringLiteral("Reset"), cm_reset_high_scores);
    build.item(highScores, QStringLiteral("Statistics"), cm_statistics);

    QMenu* help = bar.addMenu(QStringLiteral("Help"));
    build.item(help, QStringLiteral("About this software"), cm_about);
    help->addSeparator();
    build.item(help, QStringLiteral("Kelvoro's Help"), cm_help);
}

} // namespace kelvoro
