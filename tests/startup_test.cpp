#include "app/startup.h"
#include "app/test_app.h"
#include "app/test_window.h"
#include "game/game_state.h"
#include "keyboard/deck.h"
#include "scores/highscores.h"

#include <QMenu>
#include <QMenuBar>
#include <QStringList>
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

} // namespace
} // namespace kelvoro
