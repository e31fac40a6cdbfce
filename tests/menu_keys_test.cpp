// F10 and the menu bar, in the main window as the program builds it.
#include "core/game_state.h"
#include "core/game_timers.h"
#include "screens/game_session.h"
#include "screens/game_window.h"
#include "screens/shortcut_keys.h"
#include "shell/game_application.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_tones.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace kelvoro {
namespace {

// Runs the real window and menus over doubles of the platform services. Cases send keys through
// press(), which depends on the focus the constructor sets last.
class MenuKeys : public ::testing::Test {
protected:
    MenuKeys()
    {
        keepLoneAltFromMenuBar();
        app.initMainWindow();
        // The doubles replace the real services, so the set-up shows no box and nothing sounds.
        fake.emplace();
        // The set-up and the case run in a temporary folder, so relative file names lead there and
        // not into the folder the tests were started from.
        QDir::setCurrent(workDir.path());
        app.game()->start().setUp();
        app.mainWindow()->show();
        // QApplication::focusWidget() gives a widget only in the active window, so the window is
        // activated before the game takes the focus.
        QApplication::setActiveWindow(app.mainWindow());
        app.gameWindow()->setFocus();
    }

    // Where the keyboard goes: an open menu holds it, else the window's focus widget.
    static QWidget* keyReceiver()
    {
        if (QWidget* menu = QApplication::activePopupWidget())
            return menu;
        return QApplication::focusWidget();
    }

    // Sends a press without a release, and the event is handled before this returns. The receiver
    // is looked up anew each time, because a key may open or close a menu. A failed ASSERT leaves
    // only this function, not the case that called it.
    static void press(int key, const QString& text = QString())
    {
        QWidget* receiver = keyReceiver();
        ASSERT_NE(receiver, nullptr) << "nothing takes the keyboard";
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(receiver, &event);
    }

    QMenu* menu(int n) const { return app.mainWindow()->menuBar()->actions().at(n)->menu(); }

    ~MenuKeys() override { QDir::setCurrent(previousDir); }

    // Filled in before the constructor's body changes the folder. The destructor goes back to it
    // before workDir is destroyed and removes the temporary folder.
    QString previousDir = QDir::currentPath();
    QTemporaryDir workDir;
    GameApplication app;
    GameState& state = app.gameState();
    // Optional so that the constructor can build it after initMainWindow(). It is declared after
    // app and so goes away before it.
    std::optional<testing::FakePlatform> fake;
    testing::RecordingTones tones;
};

TEST_F(MenuKeys, F10OpensTheFirstMenuWithItsFirstItemLit)
{
    press(Qt::Key_F10);
    ASSERT_EQ(QApplication::activePopupWidget(), menu(0));
    ASSERT_NE(menu(0)->activeAction(), nullptr);
    EXPECT_EQ(menu(0)->activeAction()->text(), QStringLiteral("Very Slow"));
    press(Qt::Key_Escape);
}

TEST_F(MenuKeys, ArrowsAndEnterChooseAnItem)
{
    press(Qt::Key_F10);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    // F10 lights Very Slow, Down goes one item on to Slow, and Return chooses it.
    EXPECT_EQ(state.settings.targetPeriod, 2000) << "Speed, Slow";
    EXPECT_EQ(state.settings.checkedSpeedItem, 104);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    press(Qt::Key_F10);
    press(Qt::Key_Right);
    EXPECT_EQ(QApplication::activePopupWidget(), menu(1)) << "Right goes on to the Sound menu";
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_FALSE(state.settings.soundOn) << "Sound, OFF";
}

TEST_F(MenuKeys, EscapeGivesTheKeysBackToTheGameAndNoCharacterIsLost)
{
    press(Qt::Key_F2);
    // The tick is called directly, so a target opens without waiting for a timer.
    app.game()->tick(targetTimer);
    ASSERT_TRUE(state.play.targetOpen) << "no target";
    const QChar target(char16_t(state.play.target));
    press(Qt::Key_F10);
    press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(keyReceiver(), app.gameWindow());
    // The key code says nothing here: the character is only in the event's text, as the target was
    // read from the state. A count of 1 shows that it reached the game and was judged.
    press(Qt::Key_unknown, QString(target));
    EXPECT_EQ(state.play.rightCount, 1) << "the first character after the menu was not judged right";
}

} // namespace
} // namespace kelvoro
