// The application: the main window with the game's caption, menu and icon around the game window.
// It owns the game's state and the real platform services, and installs them for its lifetime.
#pragma once

#include "core/game_state.h"

#include <QMainWindow>
#include <memory>

namespace kelvoro {

class QtClock;
class QtDialogs;
class QtMenuChecks;
class QtTimers;
class GameSession;
class GameWindow;
class PulseToneOutput;
class QuitSignals;
class HistoryStore;

class GameApplication {
public:
    GameApplication();
    ~GameApplication();

    void initMainWindow();
    // Shows the main window, sets the game window up and runs until the main window closes.
    int run();

    QMainWindow* mainWindow() const { return frame.get(); }
    GameWindow* gameWindow() const { return client; }
    GameSession* game() const { return session.get(); }
    GameState& gameState() { return state; }

private:
    GameState state; // everything the game remembers, in its start values
    std::unique_ptr<QMainWindow> frame;
    GameWindow* client = nullptr; // owned by frame
    std::unique_ptr<GameSession> session; // the game on client, ended before frame
    std::unique_ptr<QtClock> clock;
    std::unique_ptr<QtTimers> timers;
    std::unique_ptr<QtDialogs> dialogs;
    std::unique_ptr<QtMenuChecks> menuChecks;
    std::unique_ptr<PulseToneOutput> tones;
    std::unique_ptr<QuitSignals> quitSignals;
    std::unique_ptr<HistoryStore> history;
};

// The program's entry: the application until the main window closes.
int16_t runGame(int argc, char* argv[]);

} // namespace kelvoro
