#include "screens/game_window.h"

#include "platform/qt_services.h"
#include "platform/services.h"
#include "screens/paint.h"
#include "screens/shortcut_keys.h"
#include "screens/window_events.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kelvoro {

namespace {
// Posted by requestRepaint(); handled as a paint of the whole client area.
const QEvent::Type gamePaintRequest = static_cast<QEvent::Type>(QEvent::User + 1);
// Posted when the window's device pixel ratio no longer matches its picture.
const QEvent::Type pictureRebuildRequest = static_cast<QEvent::Type>(QEvent::User + 2);

// Each character of a text the keyboard or the input method delivered, as a keystroke.
void typeText(WindowEvents& events, const QString& text)
{
    for (const char32_t character : text.toUcs4())
        events.typeKey(character);
}
} // namespace

QImage blankPicture(qreal ratio, QColor colour)
{
    QImage picture(qRound(screenSize.width() * ratio), qRound(screenSize.height() * ratio), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(colour);
    return picture;
}

GameWindow::GameWindow(const GameState& gameState)
    : state(gameState)
{
    setFixedSize(screenSize);
    screen = blankPicture(devicePixelRatio(), palette().color(QPalette::Window));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // The input method composes what dead keys make ("´" then "e" gives "é") and hands it over.
    setAttribute(Qt::WA_InputMethodEnabled);
    // The game's own boxes and menus keep the program active: only another program taking the
    // keyboard (another window activated, the screen locked) counts as the player going away.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState now) {
        if (now != Qt::ApplicationActive && events)
            events->keyboardLost();
    });
}

GameWindow::~GameWindow() = default;

Canvas GameWindow::surface()
{
    return Canvas(screen, this);
}

std::optional<Canvas> GameWindow::firstFrame()
{
    if (shownAt)
        return std::nullopt;
    return Canvas(screen);
}

void GameWindow::attachEvents(WindowEvents* windowEvents)
{
    events = windowEvents;
}

void GameWindow::attachTimers(QtTimers* realTimers)
{
    timers = realTimers;
}

void GameWindow::attachMenuBar(QMenuBar* bar)
{
    menuBar = bar;
}

void GameWindow::requestRepaint()
{
    repaintRequested = true;
    postDueRequests();
}

void GameWindow::holdRepaints(bool hold)
{
    repaintsHeld = hold;
    postDueRequests();
}

void GameWindow::postDueRequests()
{
    // The first paint waits until the window is on the screen, so the title screen is seen, and
    // until the set-up has finished, so any message box it shows is closed before the title.
    if (repaintRequested && !repaintPosted && shownAt && !repaintsHeld) {
        repaintPosted = true;
        QCoreApplication::postEvent(this, new QEvent(gamePaintRequest));
    }
    // Rebuilt from the event loop, not inside the paint or screen event that noticed it.
    if (devicePixelRatio() != screen.devicePixelRatio() && !rebuildPosted) {
        rebuildPosted = true;
        QCoreApplication::postEvent(this, new QEvent(pictureRebuildRequest));
    }
}

bool GameWindow::event(QEvent* e)
{
    if (e->type() == gamePaintRequest) {
        repaintRequested = repaintPosted = false;
        if (events) {
            Canvas dc = surface();
            events->paintScreen(dc);
        }
        return true;
    }
    if (e->type() == pictureRebuildRequest) {
        rebuildPosted = false;
        rebuildPicture(devicePixelRatio());
        return true;
    }
    // Another monitor, or a changed desktop scale (Qt 6.4 has no event of its own for that).
    if (e->type() == QEvent::ScreenChangeInternal)
        postDueRequests();
    return QWidget::event(e);
}

void GameWindow::paintEvent(QPaintEvent* e)
{
    // The window keeps its picture; the platform's own paints only show it again. Until a
    // changed ratio has been followed the picture is shown scaled.
    QPainter painter(this);
    const qreal ratio = screen.devicePixelRatio();
    if (ratio == 1 && devicePixelRatio() == 1)
        painter.drawImage(e->rect(), screen, e->rect());
    else if (ratio == devicePixelRatio())
        painter.drawImage(QRectF(e->rect()), screen,
                          QRectF(QPointF(e->rect().topLeft()) * ratio, QSizeF(e->rect().size()) * ratio));
    else
        painter.drawImage(QRectF(rect()), screen);
    if (!shownAt)
        shownAt = platform().clock->tickCount();
    postDueRequests();
}

void GameWindow::keyPressEvent(QKeyEvent* e)
{
    if (!events)
        return;
    events->finishStart();
    if (const std::optional<QPoint> press = buttonPressForKey(e->key())) {
        // A held mouse button clicks once; a held function key presses its button once too.
        if (!e->isAutoRepeat())
            events->click(*press);
        return;
    }
    if (opensMenuBar(e->key())) {
        if (menuBar && !e->isAutoRepeat())
            openMenuBar(*menuBar);
        return;
    }
    // A dead key's own press brings no text: it is no keystroke.
    const QString text = e->text();
    if (!text.isEmpty())
        typeText(*events, text);
    else if (e->key() == Qt::Key_Backtab)
        events->typeKey(U'\t');
}

void GameWindow::inputMethodEvent(QInputMethodEvent* e)
{
    e->accept();
    if (!events)
        return;
    events->finishStart();
    typeText(*events, e->commitString());
}

void GameWindow::mousePressEvent(QMouseEvent* e)
{
    if (!events)
        return;
    events->finishStart();
    if (e->button() == Qt::LeftButton)
        events->click(e->position().toPoint());
}

void GameWindow::timerEvent(QTimerEvent* e)
{
    if (const uint16_t id = timers ? timers->gameId(e->timerId()) : 0) {
        if (events)
            events->tick(id);
    } else {
        QWidget::timerEvent(e);
    }
}

bool GameWindow::focusNextPrevChild(bool)
{
    // Tab is a key of the game, not a move to another widget.
    return false;
}

} // namespace kelvoro
