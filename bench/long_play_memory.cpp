// Resident memory over a long session of play: games started, typed right and wrong, aborted or
// played to their end (with a name typed into the table), the high-score list, the Statistics
// window opened and closed, and the keyboard layout switched, until EVENTS events have been
// handled. The game runs on the platform doubles (a virtual clock, so nothing waits) with the
// real SQLite history in a scratch directory and the real chart library.
//
//   long_play_memory [EVENTS]     (default 10000)
//
// Prints the resident memory after the first round of play and every 1000 events after it, and
// fails (status 1) when the last figure lies more than 1 MB above the first.
#include "core/command_ids.h"
#include "core/game_state.h"
#include "core/game_timers.h"
#include "core/key_map.h"
#include "platform/history_store.h"
#include "screens/game_session.h"
#include "screens/game_window.h"
#include "shell/command_routing.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_tones.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <unistd.h>

namespace {

using namespace kelvoro;

long residentKb()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class Session {
public:
    Session()
    {
        QDir::setCurrent(workDir.path());
        history.emplace(workDir.filePath(QStringLiteral("history.sqlite")),
                        [](const QString& text) { std::fprintf(stderr, "history: %s\n", qPrintable(text)); });
        platform().history = &*history;
        platform().tones = &tones;
        window = std::make_unique<GameWindow>(state);
        game = std::make_unique<GameSession>(state, *window);
        game->start().setUp();
        Canvas dc = window->surface();
        game->paintScreen(dc);
    }
    ~Session()
    {
        game.reset();
        window.reset();
        platform() = Platform{};
    }

    // One round: a game typed and ended by ABORT or by its gauge, then the list, the Statistics
    // window and the next layout.
    void playRound()
    {
        click(QPoint(30, 313)); // GO
        const int targets = 20 + pick(40);
        for (int i = 0; i < targets && state.play.running; ++i) {
            tick();
            if (pick(10) == 0)
                key('~');
            else
                key(state.play.target);
        }
        if (round++ % 2 == 0) {
            click(QPoint(30, 345)); // ABORT
        } else {
            // Nothing typed: the gauge runs out and the game ends, a good score asking for a name.
            for (int i = 0; i < 1000 && state.play.running; ++i)
                tick();
            for (const char c : "Player")
                if (c)
                    key(static_cast<uint16_t>(c));
            key(13);
        }
        command(cmHighScores);
        key(' ');
        command(cmStatistics);
        // The Statistics window is the game window's one window of its own.
        for (QWidget* statistics : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (statistics->isWindow() && statistics->isVisible()) {
                statistics->close();
                ++events;
            }
        command(layoutCommand(keyboardLayouts[round % keyboardLayouts.size()].id));
        // What the event loop would do between the player's actions: repaints, deletions and
        // the work queued after them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        // The doubles record every phrase and sleep; only the game's own memory is measured.
        tones.phrases.clear();
        fake.clock.sleeps.clear();
    }

    int events = 0;

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    void click(QPoint at)
    {
        game->click(at);
        ++events;
    }
    void key(uint16_t code)
    {
        game->typeKey(code);
        ++events;
    }
    void tick()
    {
        game->tick(targetTimer);
        ++events;
    }
    void command(uint16_t id)
    {
        routeCommand(*game, id);
        ++events;
    }

    QTemporaryDir workDir;
    testing::FakePlatform fake;
    testing::RecordingTones tones;
    std::optional<HistoryStore> history;
    GameState state;
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<GameSession> game;
    std::mt19937 random{29};
    unsigned round = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int wanted = argc > 1 ? std::atoi(argv[1]) : 10'000;

    Session session;
    session.playRound();
    const long first = residentKb();
    std::printf("events  resident (kB)\n%6d  %ld  after the first round\n", session.events, first);
    long last = first;
    for (int report = 1000; session.events < wanted;) {
        session.playRound();
        if (session.events >= report || session.events >= wanted) {
            last = residentKb();
            std::printf("%6d  %ld  %+ld\n", session.events, last, last - first);
            report += 1000;
        }
    }
    const bool flat = last - first <= 1024;
    std::printf("%s: %+ld kB after %d events (at most +1024 kB allowed)\n", flat ? "flat" : "GROWS", last - first,
                session.events);
    return flat ? 0 : 1;
}
