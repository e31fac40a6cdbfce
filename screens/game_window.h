// The game window: a fixed 640 x 450 picture of the keyboard that the game draws on. It keeps
// the picture and the pictures and fonts the game draws with, repaints, follows a new device
// pixel ratio, and hands Qt's events on to the game (WindowEvents); it reads the game state it is
// given only to draw the game anew at another ratio.
#pragma once

#include "core/game_state.h"
#include "platform/canvas.h"
#include "screens/screen_art.h"

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <optional>

class QMenuBar;

namespace kelvoro {

class QtTimers;
class WindowEvents;

class GameWindow : public QWidget {
public:
    explicit GameWindow(const GameState& state);
    ~GameWindow() override;

    // Where the input, the ticks and the whole-screen paints go; nothing is handed on until then.
    void attachEvents(WindowEvents* events);
    // Lets the real timers deliver their events to the game.
    void attachTimers(QtTimers* timers);
    // The menu bar that F10 opens.
    void attachMenuBar(QMenuBar* bar);

    // A drawing surface on the window; what it draws is on the screen at once.
    Canvas surface();
    // Until the window is first on the screen, a surface that shows nothing: its first frame will.
    std::optional<Canvas> firstFrame();
    // The tick count at which the window was first on the screen; nothing before.
    std::optional<uint32_t> firstShownAt() const { return shownAt; }
    // Asks for a paint of the whole client area, handled after the current handler.
    void requestRepaint();
    // While held, a requested paint waits: a set-up's message box closes before the title shows.
    void holdRepaints(bool hold);
    // The window's picture: what the player sees, at the window's device pixel ratio; 8-bit while
    // it shows only colours of the pictures' table, so it is read by colours, not by bytes.
    const QImage& picture() const { return screen; }

    // The pictures and fonts at the picture's ratio; empty until loadArt().
    const ScreenArt& art() const { return pictures; }
    // Loads the cursor, sprites, fonts and the background of the layout in play.
    void loadArt();
    // The title's picture held for the title screen and About, or let go once it has gone.
    void holdTitle(bool hold);
    // Once the title has gone: the live target and right-key figures are cut out of the
    // background into their sprites, and patched over there.
    void cutLiveSprites();
    // The fields' captions and the buttons drawn again in the language now in force, and shown
    // unless a panel lies over them.
    void showWordsInLanguage();
    // Draws the picture again at another device pixel ratio, from the game as it stands.
    void rebuildPicture(qreal ratio);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Posts what is due and not posted yet: the repaint a handler asked for, once the window is
    // on the screen and repaints are not held; the rebuild at a changed device pixel ratio.
    void postDueRequests();

    const GameState& state;
    QImage screen;
    ScreenArt pictures;
    WindowEvents* events = nullptr;
    QtTimers* timers = nullptr;
    QMenuBar* menuBar = nullptr;
    bool repaintRequested = false;
    bool repaintPosted = false;
    bool repaintsHeld = false;
    bool rebuildPosted = false;
    std::optional<uint32_t> shownAt;
};

} // namespace kelvoro
