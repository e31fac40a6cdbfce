// The game window: a fixed 640 x 450 picture of the keyboard that every handler draws on. It works
// on the GameState it is given; its handlers are spread over the files of this folder, one
// handler or one close family of them per file.
#pragma once

#include "core/finished_game.h"
#include "core/game_state.h"
#include "core/game_timers.h"
#include "core/geometry.h"
#include "platform/canvas.h"
#include "screens/screen_art.h"

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenuBar;

namespace kelvoro {

class QtTimers;

class GameWindow : public QWidget {
public:

    explicit GameWindow(GameState& state);
    ~GameWindow() override;

    // Set-up, painting and drawing.
    void setUpWindow();
    // The rest of the start, after the title's frame; the first input brings it forward.
    void finishStart();
    // Has `work` done as the first step of the rest of the start, or at once if that has run.
    void addToRestOfStart(std::function<void()> work);
    // The whole screen drawn again: the title while it is due, else the game screen as it stands.
    void paintScreen(Canvas& dc);
    void showAbout();

    // What the player and the clock did, each handed to its rule in the core.
    void typeKey(uint16_t key);
    void click(QPoint point);
    void tick(uint16_t timerId);
    // The orderly end of the program, for EXIT, the window's close box and the quit signals.
    void endProgram();
    void keyboardLost();

    // The history of games and the Statistics window.
    void showStatistics();


    // A drawing surface on the window; what it draws is on the screen at once.
    Canvas surface();
    // Asks for a paint of the whole client area, handled after the current handler.
    void requestRepaint();
    // The window's picture: what the player sees, at the window's device pixel ratio.
    const QImage& picture() const { return screen; }
    // Draws the picture again at another device pixel ratio, from the game as it stands.
    void rebuildPicture(qreal ratio);
    // Lets the real timers deliver their events to tick.
    void attachTimers(QtTimers* timers);
    // The menu bar that F10 opens.
    void attachMenuBar(QMenuBar* bar);

    // What the game remembers; owned by whoever made the window (start-up, or a test).
    GameState& state;

    // The pictures and fonts the painters draw with, owned by the window.
    ScreenArt art;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void loadResources();
    void loadTitle();
    void releaseTitle();
    void drawTitle(Canvas& dc);
    void showTitleOnce(Canvas& dc);
    void cutLiveSprites();
    void followDevicePixelRatio();
    QImage blankPicture(qreal ratio) const;
    void redrawGameFromState();
    int titleTimeLeft() const;
    void holdRepaints(bool hold);
    void postRepaint();

    QImage screen;
    QtTimers* timers = nullptr;
    QMenuBar* menuBar = nullptr;
    bool repaintRequested = false;
    bool repaintPosted = false;
    bool repaintsHeld = false;
    bool exposed = false;
    bool rebuildPosted = false;
    // The tick count at which the title went on the screen, from which its three seconds are
    // counted: the window's first frame when that already carried the title.
    bool titleInFirstFrame = false;
    std::optional<uint32_t> titleShownAt;
    bool started = false; // finishStart() has run
    std::vector<std::function<void()>> restOfStart; // what others added to it
};

} // namespace kelvoro
