#include "shell/game_application.h"

#include "core/player_texts.h"
#include "platform/language_memory.h"
#include "platform/pictures.h"
#include "platform/pulse_output.h"
#include "platform/qt_services.h"
#include "platform/quit_signals.h"
#include "platform/history_store.h"
#include "platform/translations.h"
#include "screens/game_session.h"
#include "screens/game_window.h"
#include "screens/shortcut_keys.h"
#include "shell/command_line.h"
#include "shell/main_menu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>
#include <QPixmap>
#include <ctime>

namespace kelvoro {

namespace {
// Closing the window ends the program the way EXIT does, so a name being typed is kept.
class MainFrame : public QMainWindow {
public:
    explicit MainFrame(GameSession& game) : game(game) { setWindowTitle(WindowTexts::title()); }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            setWindowTitle(WindowTexts::title());
        QMainWindow::changeEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        game.endProgram();
        event->accept();
    }

private:
    GameSession& game;
};
} // namespace

GameApplication::GameApplication() = default;

GameApplication::~GameApplication()
{
    platform() = Platform{};
}

void GameApplication::initMainWindow()
{
    state.random.seed(static_cast<uint32_t>(std::time(nullptr)) & 0xffff);

    auto* window = new GameWindow(state);
    session = std::make_unique<GameSession>(state, *window);
    frame = std::make_unique<MainFrame>(*session);
    frame->setCentralWidget(window);
    // The frame follows the game window's fixed size, whatever the menu bar and borders measure.
    frame->layout()->setSizeConstraint(QLayout::SetFixedSize);
    client = window;

    clock = std::make_unique<QtClock>();
    timers = std::make_unique<QtTimers>(window);
    dialogs = std::make_unique<QtDialogs>(frame.get());
    menuChecks = std::make_unique<QtMenuChecks>();
    tones = std::make_unique<PulseToneOutput>();
    window->attachTimers(timers.get());
    // Made here, opened only at the first game's end or the first look at the Statistics.
    // Without a data home (no absolute HOME) no history is kept.
    if (const QString historyPath = HistoryStore::defaultPath(); !historyPath.isEmpty())
        history = std::make_unique<HistoryStore>(historyPath, [d = dialogs.get()](const QString& text) {
            d->messageBox(text, HistoryTexts::caption());
        });
    platform() = Platform{clock.get(), timers.get(), dialogs.get(), menuChecks.get(), tones.get(), history.get()};
    quitSignals = std::make_unique<QuitSignals>([game = session.get()] { game->endProgram(); });

    buildMainMenu(*frame->menuBar(), *session, *menuChecks);
    window->attachMenuBar(frame->menuBar());
    frame->setWindowIcon(QIcon(QPixmap::fromImage(readPicture(pictureResource(QStringLiteral("testicon"))))));
}

int GameApplication::run()
{
    initMainWindow();
    frame->show();
    client->setFocus();
    session->start().setUp();
    // A quit signal or a closed window while the set-up's box was open ended only the box's loop.
    if (dialogs->quitRequested())
        return 0;
    return QApplication::exec();
}

int16_t runGame(int argc, char* argv[])
{
    if (const std::optional<int> status = answerBeforeDisplay(argc, argv))
        return static_cast<int16_t>(*status);
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication qt(argc, argv);
    useLanguage(languageForThisRun());
    if (const std::optional<int> status = applyCommandLine(QApplication::arguments()))
        return static_cast<int16_t>(*status);
    keepLoneAltFromMenuBar();
    int status = 0;
    {
        GameApplication app;
        status = app.run();
    }
    return static_cast<int16_t>(status);
}

} // namespace kelvoro
