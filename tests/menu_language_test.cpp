// The Language item and the menus in the language in force, in the main window as the program
// builds it.
#include "core/game_state.h"
#include "core/geometry.h"
#include "platform/control_buttons.h"
#include "platform/field_captions.h"
#include "platform/language_memory.h"
#include "platform/translations.h"
#include "screens/game_session.h"
#include "screens/game_window.h"
#include "shell/game_application.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_tones.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace kelvoro {
namespace {

// Runs the real window and menus over doubles, past the end of the start-up, so that a case begins
// between games with the menus in place.
class MenuLanguage : public ::testing::Test {
protected:
    MenuLanguage()
    {
        app.initMainWindow();
        fake.emplace();
        QDir::setCurrent(workDir.path());
        app.game()->start().setUp();
        app.game()->finishStart();
    }

    ~MenuLanguage() override
    {
        // The language is set through a free function and not on the app, so it would outlast this
        // fixture. It goes back to English while the window still exists, since the members are
        // destroyed after this body.
        useLanguage(QStringLiteral("en"));
        QDir::setCurrent(previousDir);
    }

    // Every item's and menu's text, depth first, after the posted LanguageChange events.
    QStringList texts() const
    {
        // Qt posts LanguageChange events instead of delivering them at once. Without this call the
        // menus could still hold the texts of the language before.
        QCoreApplication::sendPostedEvents();
        QStringList all{app.mainWindow()->windowTitle()};
        // A lambda can't name itself inside its own initializer, so it is handed to itself as the
        // second argument. A menu's title goes in before the items under it, which gives each text
        // a fixed index.
        const auto walk = [&all](const QList<QAction*>& actions, const auto& self) -> void {
            for (const QAction* action : actions) {
                if (action->isSeparator())
                    continue;
                all.append(action->text());
                if (action->menu())
                    self(action->menu()->actions(), self);
            }
        };
        walk(app.mainWindow()->menuBar()->actions(), walk);
        return all;
    }

    QStringList menuTitles() const
    {
        QCoreApplication::sendPostedEvents();
        QStringList titles;
        for (const QAction* action : app.mainWindow()->menuBar()->actions())
            titles.append(action->text());
        return titles;
    }

    QMenu* languageMenu() const
    {
        // Finds the submenu by its place, the last entry of the last menu, because its text
        // changes with the language. An entry added after it would break every case that uses
        // this.
        return app.mainWindow()->menuBar()->actions().constLast()->menu()->actions().constLast()->menu();
    }

    // Counts without separators: 0 follows the desktop, 1 is English, 2 Deutsch, 3 Español and 4
    // Français. The list is a copy, so removing the separators from it leaves the menu as it is.
    QAction* languageItem(int n) const
    {
        QList<QAction*> items = languageMenu()->actions();
        items.removeIf([](const QAction* a) { return a->isSeparator(); });
        return items.at(n);
    }

    QString previousDir = QDir::currentPath();
    QTemporaryDir workDir;
    GameApplication app;
    GameState& state = app.gameState();
    std::optional<testing::FakePlatform> fake;
    testing::RecordingTones tones;
};

TEST_F(MenuLanguage, OffersTheDesktopAndEachLanguageByItsOwnName)
{
    QStringList offered;
    // A star is added to a checked item, so a single comparison covers the names, their order and
    // which one is checked.
    for (const QAction* action : languageMenu()->actions())
        if (!action->isSeparator())
            offered.append(action->text() + (action->isChecked() ? "*" : ""));
    EXPECT_EQ(offered, QStringList({"Follow the desktop*", "English", "Deutsch", "Español", "Français"}));
}

TEST_F(MenuLanguage, AChoiceBetweenGamesTranslatesEveryMenuAtOnceAndIsRemembered)
{
    // Taken before any choice, as the base for each comparison below. The cases run on from one
    // another, German to Spanish to French, without going back to English between them.
    const QStringList english = texts();
    const struct {
        int item;
        const char* language;
        QStringList titles;
    } cases[] = {
        {2, "de", {"Tempo", "Ton", "Tastengruppen", "Bestenliste", "Hilfe"}},
        {3, "es", {"Velocidad", "Sonido", "Grupos de teclas", "Récords", "Ayuda"}},
        {4, "fr", {"Vitesse", "Son", "Séries de touches", "Meilleurs scores", "Aide"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        languageItem(c.item)->trigger();
        EXPECT_EQ(languageInUse(), c.language);
        EXPECT_EQ(rememberedLanguage(), QString::fromLatin1(c.language));
        EXPECT_EQ(menuTitles(), c.titles);
        // Only the names stay: the layouts' and the languages'.
        const QStringList translated = texts();
        // The two lists are compared index by index, so they must be equally long before the loop
        // runs.
        ASSERT_EQ(translated.size(), english.size());
        QStringList same;
        for (qsizetype i = 0; i < english.size(); ++i)
            if (english[i] == translated[i])
                same.append(english[i]);
        // The match is exact both ways: a text left untranslated would add an entry, and a
        // translated name would take one away. The window title is in the lists but not here, so
        // it has to change too.
        EXPECT_EQ(same, QStringList({"US QWERTY", "Dvorak", "Colemak", "Workman", "ANSI", "ISO", "English", "Deutsch",
                                     "Español", "Français"}));
    }
    languageItem(1)->trigger();
    // After three languages every text must be back as it was, with nothing left over from the
    // last one.
    EXPECT_EQ(texts(), english);
    EXPECT_EQ(rememberedLanguage(), QStringLiteral("en"));
}

TEST_F(MenuLanguage, AChoiceDuringAGameWaitsForTheNextGo)
{
    app.game()->click(goPress);
    ASSERT_TRUE(state.play.running);
    languageItem(2)->trigger();
    EXPECT_EQ(languageInUse(), "en");
    EXPECT_EQ(menuTitles().constFirst(), "Speed");
    // The choice is stored at once, even though the words on the screen wait.
    EXPECT_EQ(rememberedLanguage(), QStringLiteral("de"));
    app.game()->click(abortPress);
    ASSERT_FALSE(state.play.running);
    // Ending the game doesn't bring in the new language. Only the next GO does, as the lines below
    // show.
    EXPECT_EQ(languageInUse(), "en");
    app.game()->click(goPress);
    EXPECT_EQ(languageInUse(), "de");
    EXPECT_EQ(menuTitles().constFirst(), "Tempo");
}

// The captions and the buttons' words are drawn into the picture in the language in force.
TEST_F(MenuLanguage, ThePicturesWordsFollowTheChoiceBetweenGamesAndAtTheNextGoDuringOne)
{
    const GameWindow& window = *app.gameWindow();
    GameSession& game = *app.game();
    // The picture is held in device pixels while the places are in logical ones, so position and
    // size are scaled: at a ratio of 2, a place at 10, 20 is cut out at 20, 40. The copy is the
    // case's own and isn't changed by later drawing.
    const auto shown = [&window](const QRect& area) {
        return window.picture().copy(QRect(area.topLeft() * window.picture().devicePixelRatio(),
                                           area.size() * window.picture().devicePixelRatio()));
    };
    // The order matters: GO stands last so that the closing loop can leave it out by stopping at
    // 2.
    const QRect places[] = {captionBlock(fieldCaptions().constFirst()), controlButtonPlace(ControlButton::Exit),
                            controlButtonPlace(ControlButton::Go)};
    Canvas dc = app.gameWindow()->surface();
    game.paintScreen(dc); // the title, and the game screen after it
    ASSERT_FALSE(state.play.titlePending);
    // One game is started and aborted before the English pictures are taken, so they show the same
    // state, after an aborted game, as those compared with them later.
    game.click(goPress);
    game.click(abortPress);
    std::vector<QImage> english;
    for (const QRect& place : places)
        english.push_back(shown(place));

    languageItem(2)->trigger();
    for (size_t i = 0; i < english.size(); ++i)
        EXPECT_NE(shown(places[i]), english[i]) << i;
    languageItem(1)->trigger();
    for (size_t i = 0; i < english.size(); ++i)
        EXPECT_EQ(shown(places[i]), english[i]) << i;

    game.click(goPress);
    // Chosen while the game runs, so the words must still be English after the abort and change
    // only with the GO that follows.
    languageItem(3)->trigger();
    game.click(abortPress);
    for (size_t i = 0; i < english.size(); ++i)
        EXPECT_EQ(shown(places[i]), english[i]) << i;
    game.click(goPress);
    // GO shows pressed now, whatever the language: the caption and EXIT tell.
    for (size_t i = 0; i < 2; ++i)
        EXPECT_NE(shown(places[i]), english[i]) << i;
}

TEST_F(MenuLanguage, FollowingTheDesktopForgetsTheChoice)
{
    // Makes a choice first, so that there is one to forget.
    languageItem(2)->trigger();
    // LC_ALL overrides the other locale variables, so setting it is enough to change the desktop's
    // language. It belongs to the whole process and is therefore kept for putting back.
    const QByteArray saved = qgetenv("LC_ALL");
    qputenv("LC_ALL", "fr_CA.UTF-8");
    languageItem(0)->trigger();
    EXPECT_EQ(rememberedLanguage(), std::nullopt);
    // The offered languages have no Canadian French, so fr_CA must lead to plain French.
    EXPECT_EQ(languageInUse(), "fr");
    EXPECT_EQ(menuTitles().constFirst(), "Vitesse");
    // qgetenv gives a null array for a variable that isn't set. It is then removed again, since
    // putting back an empty value would leave it set.
    if (saved.isNull())
        qunsetenv("LC_ALL");
    else
        qputenv("LC_ALL", saved);
}

} // namespace
} // namespace kelvoro
