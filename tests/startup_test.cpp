#include "core/layout_detection.h"
#include "core/command_ids.h"
#include "core/deck.h"
#include "core/game_state.h"
#include "core/high_score_table.h"
#include "core/high_scores.h"
#include "core/record_image.h"
#include "core/record_keeping.h"
#include "platform/layout_memory.h"
#include "platform/picture_words.h"
#include "screens/effect_runner.h"
#include "screens/game_session.h"
#include "screens/game_window.h"
#include "shell/game_application.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <set>
#include <string>
#include <gtest/gtest.h>

namespace kelvoro {
namespace {

TEST(StartUp, GivesTheGameItsStartValues)
{
    // The state the application starts with, which every new game state has.
    GameApplication app;
    const GameState& state = app.gameState();
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::Game);
    EXPECT_EQ(state.settings.keySource, KeySource::PredefinedSets);
    EXPECT_EQ(state.settings.startLevel, 1);
    EXPECT_EQ(state.settings.targetPeriod, 1000);
    EXPECT_EQ(state.settings.chosenPeriod, 1000);
    EXPECT_TRUE(state.settings.soundOn);
    EXPECT_TRUE(state.play.over);
    EXPECT_FALSE(state.play.running);
    EXPECT_TRUE(state.play.titlePending);
    EXPECT_EQ(state.play.score, 0);
    EXPECT_EQ(state.settings.checkedSpeedItem, 105);
    EXPECT_EQ(state.settings.checkedLevelItem, 109);
    EXPECT_EQ(state.deck.cardsLeft, 7);
    EXPECT_EQ(state.deck.size, 0);
    for (int i = 0; i < placeCount; ++i) {
        EXPECT_STREQ(state.table.holders[i], "Kelvoro");
        EXPECT_EQ(state.table.scores[i], (10 - i) * 10);
    }
}

class MainWindow : public ::testing::Test {
protected:
    MainWindow()
    {
        app.initMainWindow();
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

    GameApplication app;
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
    const auto read = [this](QStringList& menus, QStringList& items) {
        for (QAction* top : app.mainWindow()->menuBar()->actions()) {
            menus << top->text();
            items << describe(top->menu());
        }
    };
    // The title's frame shows the menus' names; their items come with the rest of the start.
    QStringList menus;
    QStringList items;
    read(menus, items);
    EXPECT_EQ(menus, (QStringList{"Speed", "Sound", "Key Sets", "High Scores", "Help"}));
    EXPECT_EQ(items, QStringList{});
    app.game()->finishStart();
    menus.clear();
    read(menus, items);
    EXPECT_EQ(menus, (QStringList{"Speed", "Sound", "Key Sets", "High Scores", "Help"}));
    QStringList expected{"Very Slow (103)", "Slow (104)", "Moderate (105) *", "Fast (106)", "Very Fast (107)", "-",
                         "User Define (101)", "ON (128) *", "OFF (129)", "User Key Set (108)", "Adaptive (137)",
                         "Predefined Key Sets >"};
    for (int n = 1; n <= 18; ++n)
        expected << QStringLiteral("LEVEL %1 (%2)%3").arg(n, 2).arg(108 + n).arg(n == 1 ? " *" : "");
    expected << "-" << "Keyboard Layout >" << "Follow the desktop (300) *" << "-" << "US QWERTY (132)" << "Dvorak (133)"
             << "Colemak (134)" << "Workman (135)" << "-" << "Other layout… (0)" << "-" << "ANSI (301) *" << "ISO (302)";
    expected << "List (130)" << "Reset (131)" << "Statistics (136)" << "About this software (102)" << "-" << "Kelvoro's Help (127)";
    // The languages are no commands of the game: their items carry no id.
    expected << "-" << "Language >" << "Follow the desktop (0) *" << "-" << "English (0)" << "Deutsch (0)" << "Español (0)"
             << "Français (0)";
    EXPECT_EQ(items, expected) << items.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(items.filter(QStringLiteral("LEVEL  9")).size(), 1); // two blanks below ten
}

// The real application, its window set up in a directory of its own with a valid table, so
// that no message box opens: up to the title's frame, or also with what its first paint loads.
struct RunningApp {
    enum Stage { UpToTheTitle, Started };
    explicit RunningApp(Stage stage = Started)
    {
        QDir::setCurrent(dir.path());
        const HighScoreTable defaults;
        const RecordImage image = packRecord(defaults.scores, defaults.holders);
        QFile file(QString::fromLatin1(recordFileName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(image.data()), qsizetype(image.size()));
        file.close();
        app.initMainWindow();
        app.mainWindow()->show();
        app.game()->start().setUp();
        if (stage == Started)
            app.game()->finishStart();
    }
    ~RunningApp() { QDir::setCurrent(previousDir); }

    QString previousDir = QDir::currentPath();
    QTemporaryDir dir;
    GameApplication app;
};

// The first frame shows the title alone; the rest of the start comes behind it, or at once when
// the player chooses a command first.
TEST(StartUp, TakesTheRememberedLayoutBehindTheTitle)
{
    rememberLayoutChoice(choiceOf(LayoutId::Dvorak));
    RunningApp running(RunningApp::UpToTheTitle);
    GameApplication& app = running.app;
    EXPECT_EQ(app.gameState().play.layout.name(), xkbNameOf(LayoutId::UsQwerty));
    app.game()->finishStart();
    EXPECT_EQ(app.gameState().settings.layoutChoice, choiceOf(LayoutId::Dvorak));
    EXPECT_EQ(app.gameState().play.layout.name(), xkbNameOf(LayoutId::Dvorak));
    QStringList checked;
    for (QAction* action : app.mainWindow()->menuBar()->findChildren<QAction*>())
        if (action->isChecked() && action->data().toInt() >= cmLayoutFirst && action->data().toInt() <= cmLayoutLast)
            checked << action->text();
    EXPECT_EQ(checked, QStringList{"Dvorak"});
}

TEST(StartUp, ACommandChosenBeforeTheTitlesFirstPaintFindsTheGameLoaded)
{
    RunningApp running(RunningApp::UpToTheTitle);
    GameApplication& app = running.app;
    GameWindow& window = *app.gameWindow();
    ASSERT_FALSE(window.art().background);
    // Opening the menu brings the rest of the start forward: the menu has its items.
    QMenu* highScores = app.mainWindow()->menuBar()->actions().at(3)->menu();
    highScores->popup(QPoint(0, 0));
    highScores->hide();
    EXPECT_TRUE(window.art().background);
    QAction* list = nullptr;
    for (QAction* action : app.mainWindow()->menuBar()->findChildren<QAction*>())
        if (action->data().toInt() == cmHighScores)
            list = action;
    ASSERT_NE(list, nullptr);
    list->trigger();
    EXPECT_TRUE(window.art().background);
    EXPECT_EQ(app.gameState().play.keyReceiver, KeyReceiver::HighScoreList);
}

// The faces that size the text styles and draw the words into the pictures close again once they
// have: nothing on the screen draws with them until play does, and Qt would keep them open. The
// menus draw with whatever face the system gives them, which may be any.
TEST(StartUp, LeavesNoFaceOpenThatOnlyDrewThePictures)
{
    const std::set<std::string> picturesFaces{"LiberationSans-Bold.ttf", "LiberationSerif-Regular.ttf",
                                              "LiberationSerif-Italic.ttf"};
    const auto openPicturesFaces = [&picturesFaces] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
        std::set<std::string> open;
        for (const QByteArray& line : maps.readAll().split('\n'))
            if (const std::string file = line.mid(line.lastIndexOf('/') + 1).toStdString(); picturesFaces.contains(file))
                open.insert(file);
        return open;
    };
    RunningApp running(RunningApp::UpToTheTitle);
    const std::set<std::string> beforeTheRest = openPicturesFaces();
    running.app.game()->finishStart();
    ASSERT_TRUE(running.app.gameWindow()->art().background);
    EXPECT_EQ(openPicturesFaces(), beforeTheRest);
    // Drawing a word here, as the start did before, leaves its face open for good.
    QImage picture(120, 30, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setFont(wordFont(16));
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("SCORE"));
    painter.end();
    EXPECT_TRUE(openPicturesFaces().contains("LiberationSans-Bold.ttf"));
}

// Without a record file the start reports it in a box; SIGTERM then ends the program, not only
// the box, which would leave it running without a window.
TEST(Quitting, SigtermWhileTheStartsBoxIsOpenEndsTheProgram)
{
    const QString previousDir = QDir::currentPath();
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    int status = -1;
    QString boxText;
    {
        GameApplication app;
        // The signal comes once the box is open, however long a busy machine takes to open it.
        QTimer signal;
        QObject::connect(&signal, &QTimer::timeout, [&] {
            const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            signal.stop();
            boxText = box->text();
            std::raise(SIGTERM);
        });
        signal.start(20);
        // Were the program to go on, this ends it with a status the test does not accept.
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        giveUp.start(10000);
        status = app.run();
    }
    QDir::setCurrent(previousDir);
    EXPECT_EQ(boxText.toStdString(), "Error in reading file") << "the signal came without the start's box";
    EXPECT_EQ(status, 0);
}

void quitBySignal(GameApplication& app, int signal)
{
    ASSERT_EQ(std::raise(signal), 0);
    QElapsedTimer waited;
    waited.start();
    while (app.mainWindow()->isVisible() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(Quitting, TheCloseBoxAndQuitSignalsDuringTheNameEntryStoreTheNameTyped)
{
    struct WayOut {
        const char* what;
        void (*leave)(GameApplication& app);
    };
    const WayOut waysOut[] = {
        // What the window system sends when the player clicks the close box.
        {"the close box",
         [](GameApplication& app) {
             QCloseEvent close;
             QCoreApplication::sendEvent(app.mainWindow(), &close);
         }},
        {"SIGTERM", [](GameApplication& app) { quitBySignal(app, SIGTERM); }},
        // A logout, or the terminal the game was started from going away.
        {"SIGHUP", [](GameApplication& app) { quitBySignal(app, SIGHUP); }},
        {"SIGQUIT", [](GameApplication& app) { quitBySignal(app, SIGQUIT); }},
    };
    for (const WayOut& way : waysOut) {
        SCOPED_TRACE(way.what);
        RunningApp running;
        GameSession& game = *running.app.game();
        GameState& state = running.app.gameState();
        state.play.score = 500;
        state.play.awaitingName = true; // as the game over that found the record
        game.runner().perform(enterQualifyingScore(state));
        game.typeKey('Z');
        way.leave(running.app);
        EXPECT_FALSE(running.app.mainWindow()->isVisible());

        state.table = HighScoreTable{};
        game.runner().perform(readRecord(state));
        EXPECT_STREQ(state.table.holders[0], "Z");
        EXPECT_EQ(state.table.scores[0], 500);
    }
}

} // namespace
} // namespace kelvoro
