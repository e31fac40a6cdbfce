// The real game in a private X server: start it, look at its window, click and type at it.
#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <functional>

struct _XDisplay;

namespace kelvoro::testing {

class XSession {
public:
    // `scale` is the desktop scale the game is started at (QT_SCALE_FACTOR).
    explicit XSession(int scale = 1);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Why the session could not start or its server has gone, or empty while it runs.
    QString failure() const;
    // Starts `program` in a directory of its own (the same one each time); true once its window
    // is on the screen with a client of 640 x 450 units at the session's scale.
    bool startGame(const QString& program);
    // Ends the game as closing its window would.
    void endGame();
    // Kills the X server under the running game, as a crashing display does; true when the game
    // ended within `timeoutMs` afterwards.
    bool killServer(int timeoutMs);
    QString workDir() const { return gameDir.path(); }
    // The server's display name, ":N".
    QString displayName() const { return display; }

    // The game window's client area as the player sees it, 640 x 450 units: its device pixel
    // ratio is the scale the window was measured at.
    QImage shot();
    // Device pixels per unit of the game's window, measured on the screen.
    qreal measuredRatio() const { return ratio; }
    // The pause between two screenshots of a poll.
    static constexpr int pollPauseMs = 20;
    // Polls the screen until `seen` holds; false after `timeoutMs`.
    bool waitFor(const std::function<bool(const QImage&)>& seen, int timeoutMs);

    // Waits for a message box of the game's with this caption and closes it with Enter; false if
    // none came.
    bool answerBox(const QString& caption);

    // Gives the X server's keyboard this layout and variant, as a desktop's setting does.
    bool setDesktopKeyboard(const QByteArray& layout, const QByteArray& variant);
    // Puts the keyboard's layout group `group` (0 for the first) in force, as a desktop's layout
    // switch does.
    bool lockKeyboardGroup(int group);

    // Client coordinates in units; the menu bar lies above the client at negative y.
    void click(int x, int y);
    void type(const QString& text);
    void key(const QString& keysym);

private:
    bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr);

    QString problem;
    QString display;
    QProcess server;
    QProcess game;
    QTemporaryDir gameDir;
    QString windowId;
    _XDisplay* connection = nullptr; // for screenshots
    int scale = 1;
    int menuHeight = 0; // pixels
    qreal ratio = 1;
};

} // namespace kelvoro::testing
