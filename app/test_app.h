// The application: the main window with the game's caption, menu and icon around the game window.
#pragma once

#include <QMainWindow>
#include <memory>

namespace kelvoro {

class QtClock;
class QtDialogs;
class QtMenuChecks;
class QtTimers;
class QuitSignals;
class TTestWindow;

class TTestApp {
public:
    TTestApp();
    ~TTestApp();

    void InitMainWindow();
    // Shows the main window, sets the game window up and runs until the main window closes.
    int Run();

    QMainWindow* mainWindow() const { return frame.get(); }
    TTestWindow* gameWindow() const { return client; }

private:
    std::unique_ptr<QMainWindow> frame;
    TTestWindow* client = nullptr; // owned by frame
    std::unique_ptr<QtClock> clock;
    std::unique_ptr<QtTimers> timers;
    std::unique_ptr<QtDialogs> dialogs;
    std::unique_ptr<QtMenuChecks> menuChecks;
    std::unique_ptr<QuitSignals> quitSignals;
};

// The program's entry: the start state, then the application until the main window closes.
int16_t OwlMain(int argc, char* argv[]);

} // namespace kelvoro
