#include "tests/real_window/x_session.h"

#include "core/geometry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <cstdlib>

// After Qt's headers: Xlib's macros would clash with them.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/XKBlib.h>

namespace kelvoro::testing {

namespace {
bool installed(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// A window that went away between two screenshots is no reason to end the test program.
int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}
} // namespace

XSession::XSession(int desktopScale) : scale(desktopScale)
{
    for (const char* tool : {"Xvfb", "xdotool", "xwininfo", "xdpyinfo", "setxkbmap"})
        if (!installed(QString::fromLatin1(tool))) {
            problem = QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
            return;
        }
    // The server picks a free display itself and names it on its standard output once it takes
    // connections: no other server's display can be mistaken for this one.
    // No reset when the last client leaves: the keymap a test gave the server stays for the game.
    server.start(QStringLiteral("Xvfb"),
                 {"-displayfd", "1", "-screen", "0", "2048x1536x24", "-nolisten", "tcp", "-noreset"});
    QByteArray announced;
    QElapsedTimer waited;
    waited.start();
    while (!announced.contains('\n') && server.state() != QProcess::NotRunning && waited.elapsed() < 10000)
        if (server.waitForReadyRead(100))
            announced += server.readAllStandardOutput();
    bool isNumber = false;
    const int number = announced.trimmed().toInt(&isNumber);
    if (!isNumber) {
        problem = QStringLiteral("Xvfb named no display within 10 s: %1")
                      .arg(QString::fromLocal8Bit(server.readAllStandardError()).trimmed());
        return;
    }
    display = QStringLiteral(":%1").arg(number);
    if (!run(QStringLiteral("xdpyinfo"), {}))
        problem = QStringLiteral("xdpyinfo finds no X server on %1, the display Xvfb named").arg(display);
}

QString XSession::failure() const
{
    if (problem.isEmpty() && server.state() != QProcess::Running)
        return QStringLiteral("the session's Xvfb on %1 is no longer running").arg(display);
    return problem;
}

XSession::~XSession()
{
    endGame();
    if (connection)
        XCloseDisplay(connection);
    server.terminate();
    server.waitForFinished(2000);
}

bool XSession::run(const QString& program, const QStringList& arguments, QByteArray* output)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(10000))
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void XSession::endGame()
{
    game.terminate();
    if (!game.waitForFinished(3000)) {
        game.kill();
        game.waitForFinished(2000);
    }
    windowId.clear();
}

bool XSession::killServer(int timeoutMs)
{
    // Our own connection must go first: Xlib ends a program whose server it loses.
    if (connection)
        XCloseDisplay(connection);
    connection = nullptr;
    server.kill();
    server.waitForFinished(2000);
    windowId.clear();
    return game.waitForFinished(timeoutMs);
}

bool XSession::startGame(const QString& program)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    // No sound server: the tunes cost no time and the test makes no noise.
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent"));
    // English whatever the desktop of whoever runs the tests speaks: windows are found by title.
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    QDir(gameDir.path()).mkpath(QStringLiteral("run"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), gameDir.path() + QStringLiteral("/run"));
    // The game's settings stay in the session, from one start to the next, never the player's own.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), gameDir.path() + QStringLiteral("/config"));
    // The game's history goes here, never into the data of whoever runs the tests.
    env.insert(QStringLiteral("XDG_DATA_HOME"), gameDir.path() + QStringLiteral("/data"));
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(gameDir.path());
    game.start(program, {});
    if (!game.waitForStarted(5000))
        return false;

    QByteArray found;
    for (int i = 0; i < 200 && windowId.isEmpty(); ++i) {
        run(QStringLiteral("xdotool"),
            {"search", "--all", "--onlyvisible", "--pid", QString::number(game.processId()), "--name", "^Welcome to "}, &found);
        windowId = QString::fromLatin1(found).section(QLatin1Char('\n'), 0, 0).trimmed();
        if (windowId.isEmpty())
            QThread::msleep(50);
    }
    if (windowId.isEmpty())
        return false;
    QByteArray info;
    run(QStringLiteral("xwininfo"), {"-id", windowId}, &info);
    const QString text = QString::fromLatin1(info);
    const int width = QRegularExpression(QStringLiteral("Width: *(\\d+)")).match(text).captured(1).toInt();
    const int height = QRegularExpression(QStringLiteral("Height: *(\\d+)")).match(text).captured(1).toInt();
    ratio = width / qreal(screenSize.width());
    menuHeight = height - qRound(screenSize.height() * ratio);
    return ratio == scale && menuHeight >= 0;
}

QImage XSession::shot()
{
    // Read straight from the X server: a grab through ImageMagick takes a second at scale 2 on a
    // busy machine, as long as a target lasts.
    if (!connection) {
        connection = XOpenDisplay(display.toLatin1().constData());
        XSetErrorHandler(ignoreXError);
    }
    if (!connection || windowId.isEmpty())
        return {};
    const int width = qRound(screenSize.width() * ratio), height = qRound(screenSize.height() * ratio);
    XImage* grab = XGetImage(connection, windowId.toULong(), 0, menuHeight, width, height, AllPlanes, ZPixmap);
    if (!grab)
        return {};
    QImage client;
    // 24-bit colour in 32-bit pixels, as Xvfb's screen has it, is Qt's RGB32.
    if (grab->bits_per_pixel == 32)
        client = QImage(reinterpret_cast<const uchar*>(grab->data), width, height, grab->bytes_per_line,
                        QImage::Format_RGB32)
                     .copy();
    XDestroyImage(grab);
    client.setDevicePixelRatio(ratio);
    return client;
}

bool XSession::waitFor(const std::function<bool(const QImage&)>& seen, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    do {
        const QImage screen = shot();
        if (!screen.isNull() && seen(screen))
            return true;
        // A short pause leaves the processor to the game on a busy machine.
        QThread::msleep(pollPauseMs);
    } while (clock.elapsed() < timeoutMs);
    return false;
}

bool XSession::answerBox(const QString& caption)
{
    QByteArray found;
    for (int i = 0; i < 100 && found.trimmed().isEmpty(); ++i) {
        run(QStringLiteral("xdotool"),
            {"search", "--all", "--onlyvisible", "--pid", QString::number(game.processId()), "--name",
             QStringLiteral("^%1$").arg(caption)},
            &found);
        if (found.trimmed().isEmpty())
            QThread::msleep(50);
    }
    const QString box = QString::fromLatin1(found).section(QLatin1Char('\n'), 0, 0).trimmed();
    return !box.isEmpty() && run(QStringLiteral("xdotool"), {"windowfocus", "--sync", box, "key", "Return"});
}

bool XSession::setDesktopKeyboard(const QByteArray& layout, const QByteArray& variant)
{
    // As a desktop does it: the server compiles and loads the keymap, and names it on the root window.
    return run(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QString::fromLatin1(layout),
                                             QStringLiteral("-variant"), QString::fromLatin1(variant)});
}

bool XSession::lockKeyboardGroup(int group)
{
    Display* connection = XOpenDisplay(display.toLatin1().constData());
    if (!connection)
        return false;
    const bool done = XkbLockGroup(connection, XkbUseCoreKbd, unsigned(group));
    XSync(connection, false);
    XCloseDisplay(connection);
    return done;
}

void XSession::click(int x, int y)
{
    run(QStringLiteral("xdotool"), {"mousemove", "--window", windowId, QString::number(qRound(x * ratio)),
                                    QString::number(qRound(y * ratio) + menuHeight), "click", "1"});
}

void XSession::type(const QString& text)
{
    run(QStringLiteral("xdotool"), {"type", "--delay", "20", "--", text});
}

void XSession::key(const QString& keysym)
{
    run(QStringLiteral("xdotool"), {"key", keysym});
}

} // namespace kelvoro::testing
