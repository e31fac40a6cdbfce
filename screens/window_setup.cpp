#include "screens/game_window.h"

#include "core/game_start_up.h"
#include "core/record_keeping.h"
#include "platform/layout_memory.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "screens/effect_runner.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <utility>

namespace kelvoro {

namespace {
std::unique_ptr<GameFont> newFont(int cellHeight, int averageWidth, bool italic, qreal ratio)
{
    return std::make_unique<GameFont>(makeGameFont(cellHeight, averageWidth, italic, ratio));
}
} // namespace

void GameWindow::loadTitle()
{
    storedTitle = loadStoredPicture(QStringLiteral("title"), screen.devicePixelRatio());
    titlePalette = std::make_unique<Palette>(storedTitle->colorTable());
    title = std::make_unique<QImage>(screenPicture(*storedTitle, screen.devicePixelRatio()));
}

void GameWindow::releaseTitle()
{
    storedTitle.reset();
    titlePalette.reset();
    title.reset();
}

void GameWindow::loadResources()
{
    const qreal ratio = screen.devicePixelRatio();
    const int set = pictureSetFor(ratio);
    QPixmap cursor = QPixmap::fromImage(readPicture(pictureResource(QStringLiteral("testcur_left"), set)));
    cursor.setDevicePixelRatio(set);
    cursorPicture = std::make_unique<QCursor>(cursor, 0, 0);
    setCursor(*cursorPicture);

    rightSprite = loadPicture(QStringLiteral("key_right"), ratio);
    wrongSprite = loadPicture(QStringLiteral("key_wrong"), ratio);
    rightMask = loadMask(QStringLiteral("key_right_mk"), ratio);
    wrongMask = loadMask(QStringLiteral("key_wrong_mk"), ratio);
    target = loadPicture(QStringLiteral("target"), ratio);
    targetMask = loadMask(QStringLiteral("target_mk"), ratio);
    shiftSprite = loadPicture(QStringLiteral("shift"), ratio);
    go[0] = loadPicture(QStringLiteral("go"), ratio);
    go[1] = loadPicture(QStringLiteral("go_down"), ratio);
    earDown = loadPicture(QStringLiteral("ear_down"), ratio);
    abort[0] = loadPicture(QStringLiteral("abort"), ratio);
    abort[1] = loadPicture(QStringLiteral("abort_down"), ratio);
    pause[0] = loadPicture(QStringLiteral("pause"), ratio);
    pause[1] = loadPicture(QStringLiteral("pause_down"), ratio);

    keyFont = newFont(20, 8, false, ratio);
    textFont = newFont(24, 8, false, ratio);
    mottoFont = newFont(24, 10, true, ratio);
    headlineFont = newFont(48, 20, true, ratio);
    listTitleFont = newFont(36, 16, true, ratio);

    // The background of the layout the keys show; only the screen's copy is kept, the stored
    // picture is not read again.
    const std::unique_ptr<QImage> storedBackground =
        loadStoredPicture(QString::fromLatin1(keyboardLayout(state.play.layout).background), ratio);
    backgroundPalette = std::make_unique<Palette>(storedBackground->colorTable());
    background = std::make_unique<QImage>(compactPicture(*storedBackground, ratio));
}

void GameWindow::setUpWindow()
{
    holdRepaints(true);
    loadTitle();

    if (auto* frame = qobject_cast<QMainWindow*>(window()))
        frame->menuBar()->update();
    requestRepaint();

    perform(*this, loadRecord(state));
    // Unless a message box has already shown the window, its first frame carries the title: the
    // display then needs no second frame before the title is seen, which on a busy X server
    // costs a round trip of up to a tenth of a second.
    if (!exposed) {
        Canvas unseen(screen);
        drawTitle(unseen);
        titleInFirstFrame = true;
    }
    holdRepaints(false);
}

// The title's frame needs only the title and the menus' names; what the window's owner added
// (the menus' items), the keyboard's layout, the sprites, fonts and background are made while the
// title is up, or at once when the player acts first.
void GameWindow::finishStart()
{
    if (started)
        return;
    started = true;
    for (const std::function<void()>& work : std::exchange(restOfStart, {}))
        work();
    perform(*this, startOnLayout(state, layoutForThisRun()));
    loadResources();
}

void GameWindow::addToRestOfStart(std::function<void()> work)
{
    if (started)
        return work();
    restOfStart.push_back(std::move(work));
}

} // namespace kelvoro
