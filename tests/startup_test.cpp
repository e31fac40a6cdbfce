#include "app/startup.h"
#include "app/test_app.h"
#include "app/test_window.h"
#include "game/game_state.h"
#include "keyboard/deck.h"
#include "scores/highscores.h"
#include "scores/record_file.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

namespace kelvoro {
namespace {

TEST(StartUp, GivesTheGameItsStartValues)
{
    score = 77;
    Is_ready = 1;
    keymode = 3;
    initProgram();
    EXPECT_EQ(keymode, 1);
    EXPECT_EQ(playmode, 1);
    EXPECT_EQ(startlevel, 1);
    EXPECT_EQ(timeout, 1000);
    EXPECT_EQ(chosen_speed, 1000);
    EXPECT_EQ(soundmode, 1);
    EXPECT_EQ(Is_gameover, 1);
    EXPECT_EQ(Is_ready, 0);
    EXPECT_EQ(juststart, 1);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(current_check_speed, 105);
    EXPECT_EQ(current_check_level, 109);
    EXPECT_EQ(dyn, 7);
    EXPECT_EQ(numshowkey, 0);
    for (int i = 0; i < place_count; ++i) {
        EXPECT_STREQ(record_holder[i], "Kelvoro");
        EXPECT_EQ(highscores[i], (10 - i) * 10);
    }
}

class MainWindow : public ::testing::Test {
protected:
    MainWindow()
    {
        initProgram();
        app.InitMainWindow();
        app.mainWindow()->show();
    }

    // "Title: item (id) [checked]" for every item of a menu and its submenus.
    static QStringList describe(QMenu* menu)
    {
        QStringList items;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                items << QStringLiteral("-");
            else if (action->menu())
                items << action->text() + QStringLiteral(" >") << describe(action->menu());
            else
                items << QStringLiteral("%1 (%2)%3")
                             .arg(action->text())
                             .arg(action->data().toInt())
                             .arg(action->isChecked() ? QStringLiteral(" *") : QString());
        }
        return items;
    }

    TTestApp app;
};

TEST_F(MainWindow, ClientAreaIsExactly640By450WithTheCaptionAbove)
{
    EXPECT_EQ(app.mainWindow()->windowTitle(), QStringLiteral("Welcome to Kelvoro's Typing Class"));
    EXPECT_EQ(app.mainWindow()->centralWidget(), app.gameWindow());
    EXPECT_EQ(app.gameWindow()->size(), QSize(640, 450));
    EXPECT_EQ(app.mainWindow()->height(), app.mainWindow()->menuBar()->height() + 450);
    EXPECT_EQ(app.mainWindow()->width(), 640);
}

TEST_F(MainWindow, MenuBarCarriesEveryCommandWithItsStartingCheckMarks)
{
    QStringList menus;
    QStringList items;
    for (QAction* top : app.mainWindow()->menuBar()->actions()) {
        menus << top->text();
        items << describe(top->menu());
    }
    EXPECT_EQ(menus, (QStringList{"Speed", "Sound", "Key Sets", "High Scores", "Help"}));
    QStringList expected{"Very Slow (103)", "Slow (104)", "Moderate (105) *", "Fast (106)", "Very Fast (107)", "-",
                         "User Define (101)", "ON (128) *", "OFF (129)", "User Key Set (108)",
                         "Predefined Key Sets >"};
    for (int n = 1; n <= 18; ++n)
        expected << QStringLiteral("LEVEL %1 (%2)%3").arg(n, 2).arg(108 + n).arg(n == 1 ? " *" : "");
    expected << "List (130)" << "Reset (131)" << "About this software (102)" << "-" << "Kelvoro's Help (127)";
    EXPECT_EQ(items, expected);
    EXPECT_EQ(items.filter(QStringLiteral("LEVEL  9")).size(), 1); // two blanks below ten
}

// The real application, its window set up in a directory of its own with a valid table, so
// that no message box opens.
struct RunningApp {
    RunningApp()
    {
        QDir::setCurrent(dir.path());
        initProgram();
        const RecordImage image = packRecord(highscores, record_holder);
        QFile file(QString::fromLatin1(record_file_name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(image.data()), qsizetype(image.size()));
        file.close();
        app.InitMainWindow();
        app.mainWindow()->show();
        app.gameWindow()->SetupWindow();
    }
    ~RunningApp() { QDir::setCurrent(previousDir); }

    QString previousDir = QDir::currentPath();
    QTemporaryDir dir;
    TTestApp app;
};

TEST(Quitting, TheCloseBoxAndSigtermDuringTheNameEntryStoreTheNameTyped)
{
    struct WayOut {
        const char* what;
        void (*leave)(TTestApp& app);
    };
    const WayOut waysOut[] = {
        // What the window system sends when the player clicks the close box.
        {"the close box",
         [](TTestApp& app) {
             QCloseEvent close;
             QCoreApplication::sendEvent(app.mainWindow(), &close);
         }},
        {"SIGTERM",
         [](TTestApp& app) {
             ASSERT_EQ(std::raise(SIGTERM), 0);
             QElapsedTimer waited;
             waited.start();
             while (app.mainWindow()->isVisible() && waited.elapsed() < 10000)
                 QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
         }},
    };
    for (const WayOut& way : waysOut) {
        SCOPED_TRACE(way.what);
        RunningApp running;
        TTestWindow& window = *running.app.gameWindow();
        score = 500;
        new_record = 1; // as the game over that found the record
        window.start_name_entry(window.insert_score());
        window.EvChar('Z', 1, 0);
        way.leave(running.app);
        EXPECT_FALSE(running.app.mainWindow()->isVisible());

        setDefaultHighScores();
        window.ReadRecord();
        EXPECT_STREQ(record_holder[0], "Z");
        EXPECT_EQ(highscores[0], 500);
    }
}

} // namespace
} // namespace kelvoro
