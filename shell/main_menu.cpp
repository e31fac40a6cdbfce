#include "shell/main_menu.h"

#include "core/command_ids.h"
#include "core/commands.h"
#include "core/layout_choice.h"
#include "core/player_texts.h"
#include "platform/language_memory.h"
#include "platform/qt_services.h"
#include "platform/translations.h"
#include "screens/effect_runner.h"
#include "screens/game_session.h"
#include "screens/game_window.h"
#include "shell/command_routing.h"
#include "shell/recent_layout_items.h"

#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace kelvoro {

namespace {
using Text = std::function<QString()>;

// Gives every item and menu its text again when Qt says the language has changed, from the same
// function that gave it the first one.
class MenuTranslator : public QObject {
public:
    explicit MenuTranslator(QMenuBar& bar) : QObject(&bar) { bar.installEventFilter(this); }

    void add(QAction* action, Text text)
    {
        action->setText(text());
        items.emplace_back(action, std::move(text));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            for (const auto& [action, text] : items)
                if (action)
                    action->setText(text());
        return QObject::eventFilter(watched, event);
    }

private:
    std::vector<std::pair<QPointer<QAction>, Text>> items;
};

struct MenuBuilder {
    GameSession& game;
    QtMenuChecks& checks;
    MenuTranslator& translator;

    // A menu of the bar or a submenu.
    template <typename Parent>
    QMenu* menu(Parent& parent, Text title)
    {
        QMenu* added = parent.addMenu(QString());
        translator.add(added->menuAction(), std::move(title));
        return added;
    }

    QAction* item(QMenu* menu, Text text, uint16_t id)
    {
        QAction* action = menu->addAction(QString());
        translator.add(action, std::move(text));
        action->setData(id);
        // The builder is gone once the menu is built: the item keeps the game itself.
        QObject::connect(action, &QAction::triggered, &game.window(), [&target = game, id] { routeCommand(target, id); });
        return action;
    }

    // Qt flips a checkable item when it is chosen; the command's handler then sets the marks.
    void checkable(QMenu* menu, Text text, uint16_t id, bool checked = false)
    {
        QAction* action = item(menu, std::move(text), id);
        action->setCheckable(true);
        action->setChecked(checked);
        checks.add(id, action);
    }

    // "Follow the desktop" and each shipped language by its own name; the choice is remembered
    // and goes to the rules, which put it in force now or at the next GO.
    void languages(QMenu* parent)
    {
        QMenu* languageMenu = menu(*parent, MenuTexts::language);
        auto* group = new QActionGroup(languageMenu);
        const QStringList shipped = shippedLanguages();
        std::optional<QString> remembered = rememberedLanguage();
        if (remembered && !shipped.contains(*remembered))
            remembered.reset();
        const auto add = [&](QAction* action, const std::optional<QString>& language) {
            action->setCheckable(true);
            action->setChecked(language == remembered);
            group->addAction(action);
            QObject::connect(action, &QAction::triggered, &game.window(), [&target = game, language] {
                rememberLanguage(language);
                target.finishStart();
                target.runner().decide(
                    [](GameState& state, uint32_t) { return chooseLanguage(state, languageForThisRun()); });
            });
        };
        QAction* desktop = languageMenu->addAction(QString());
        translator.add(desktop, MenuTexts::followDesktop);
        add(desktop, std::nullopt);
        languageMenu->addSeparator();
        for (const QString& language : shipped)
            add(languageMenu->addAction(languageName(language)), language);
    }
};

struct TopMenus {
    QMenu* speed;
    QMenu* sound;
    QMenu* keySets;
    QMenu* highScores;
    QMenu* help;
};

void fillMenus(const TopMenus& menus, GameSession& game, QtMenuChecks& checks, MenuTranslator& translator)
{
    MenuBuilder build{game, checks, translator};

    build.checkable(menus.speed, MenuTexts::verySlow, cmVerySlow);
    build.checkable(menus.speed, MenuTexts::slow, cmSlow);
    build.checkable(menus.speed, MenuTexts::moderate, cmModerate, true);
    build.checkable(menus.speed, MenuTexts::fast, cmFast);
    build.checkable(menus.speed, MenuTexts::veryFast, cmVeryFast);
    menus.speed->addSeparator();
    build.item(menus.speed, MenuTexts::ownSpeed, cmUserDefine);

    build.checkable(menus.sound, MenuTexts::soundOn, cmSoundOn, true);
    build.checkable(menus.sound, MenuTexts::soundOff, cmSoundOff);

    build.item(menus.keySets, MenuTexts::ownKeySet, cmUserKey);
    build.checkable(menus.keySets, MenuTexts::adaptive, cmAdaptive);
    QMenu* predefined = build.menu(*menus.keySets, MenuTexts::predefinedKeySets);
    for (uint16_t id = cmLevel1; id <= cmLevel18; ++id)
        build.checkable(predefined, [level = id - cmUserKey] { return MenuTexts::level(level); }, id, id == cmLevel1);
    menus.keySets->addSeparator();
    const Settings& settings = game.runner().state().settings;
    QMenu* layouts = build.menu(*menus.keySets, MenuTexts::keyboardLayout);
    build.checkable(layouts, MenuTexts::followDesktop, cmFollowDesktop, settings.checkedLayoutItem == cmFollowDesktop);
    layouts->addSeparator();
    // The layouts' and the shapes' names are names, the same in every language.
    for (const KeyboardLayout& layout : keyboardLayouts)
        build.checkable(layouts, [name = layout.name] { return QString::fromLatin1(name); }, layoutCommand(layout.id),
                        settings.checkedLayoutItem == layoutCommand(layout.id));
    layouts->addSeparator();
    // The system's other layouts: the few chosen last and the window that lists them all. A
    // child of the menu, it lives as long as the menu does.
    const auto* recent = new RecentLayoutItems(*layouts, game.window(), [&game](const XkbLayoutName& layout) {
        game.finishStart();
        game.runner().decide([name = layout.text()](GameState& state, uint32_t) {
            return chooseKeyboardLayout(state, {false, name, state.settings.layoutChoice.shape});
        });
    });
    translator.add(recent->otherLayoutItem(), MenuTexts::otherLayout);
    layouts->addSeparator();
    for (KeyboardShape shape : {KeyboardShape::Ansi, KeyboardShape::Iso})
        build.checkable(layouts, [name = shapeName(shape)] { return QString::fromLatin1(name); }, shapeItemOf(shape),
                        settings.checkedShapeItem == shapeItemOf(shape));

    build.item(menus.highScores, MenuTexts::listHighScores, cmHighScores);
    build.item(menus.highScores, MenuTexts::resetHighScores, cmResetHighScores);
    build.item(menus.highScores, MenuTexts::statistics, cmStatistics);

    build.item(menus.help, MenuTexts::about, cmAbout);
    menus.help->addSeparator();
    build.item(menus.help, HelpTexts::title, cmHelp);
    menus.help->addSeparator();
    build.languages(menus.help);
}
} // namespace

void buildMainMenu(QMenuBar& bar, GameSession& game, QtMenuChecks& checks)
{
    // A child of the bar, so it lives as long as the menus it translates.
    auto* translator = new MenuTranslator(bar);
    const auto topMenu = [&bar, translator](Text title) {
        QMenu* menu = bar.addMenu(QString());
        translator->add(menu->menuAction(), std::move(title));
        return menu;
    };
    const TopMenus menus{topMenu(MenuTexts::speed), topMenu(MenuTexts::sound), topMenu(MenuTexts::keySets),
                         topMenu(MenuTexts::highScores), topMenu(MenuTexts::help)};
    // A menu opened before the rest of the start brings it forward, as a key or a click on the
    // window does, so no menu opens empty and no command finds the game unloaded.
    for (QMenu* menu : {menus.speed, menus.sound, menus.keySets, menus.highScores, menus.help})
        QObject::connect(menu, &QMenu::aboutToShow, &game.window(), [&game] { game.finishStart(); });
    game.start().addToRest([menus, &game, &checks, translator] { fillMenus(menus, game, checks, *translator); });
}

} // namespace kelvoro
