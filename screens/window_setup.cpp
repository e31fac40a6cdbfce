#include "screens/game_window.h"

#include "platform/pictures.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

namespace kelvoro {

namespace {
std::unique_ptr<GameFont> newFont(int cellHeight, int averageWidth, bool italic)
{
    return std::make_unique<GameFont>(makeGameFont(cellHeight, averageWidth, italic));
}
} // namespace

void GameWindow::loadTitle()
{
    storedTitle = loadStoredPicture(QStringLiteral("title"));
    titlePalette = std::make_unique<Palette>(storedTitle->colorTable());
    title = std::make_unique<QImage>(storedTitle->convertToFormat(QImage::Format_RGB32));
}

void GameWindow::releaseTitle()
{
    storedTitle.reset();
    titlePalette.reset();
    title.reset();
}

void GameWindow::SetupWindow()
{
    holdRepaints(true);
    cursorPicture = std::make_unique<QCursor>(QPixmap(pictureResource(QStringLiteral("testcur_left"))), 0, 0);
    setCursor(*cursorPicture);

    rightSprite = loadPicture(QStringLiteral("key_right"));
    wrongSprite = loadPicture(QStringLiteral("key_wrong"));
    rightMask = loadPicture(QStringLiteral("key_right_mk"));
    wrongMask = loadPicture(QStringLiteral("key_wrong_mk"));
    target = loadPicture(QStringLiteral("target"));
    targetMask = loadPicture(QStringLiteral("target_mk"));
    shiftSprite = loadPicture(QStringLiteral("shift"));
    go[0] = loadPicture(QStringLiteral("go"));
    go[1] = loadPicture(QStringLiteral("go_down"));
    earDown = loadPicture(QStringLiteral("ear_down"));
    abort[0] = loadPicture(QStringLiteral("abort"));
    abort[1] = loadPicture(QStringLiteral("abort_down"));
    pause[0] = loadPicture(QStringLiteral("pause"));
    pause[1] = loadPicture(QStringLiteral("pause_down"));

    keyFont = newFont(20, 8, false);
    textFont = newFont(24, 8, false);
    mottoFont = newFont(24, 10, true);
    headlineFont = newFont(48, 20, true);
    listTitleFont = newFont(36, 16, true);

    // Block copies read the 8-bit picture as it is; the first paint's cyan fill is its only change,
    // so no second copy of it is kept.
    background = loadStoredPicture(QStringLiteral("back_bitmap"));
    backgroundPalette = std::make_unique<Palette>(background->colorTable());

    loadTitle();

    if (auto* frame = qobject_cast<QMainWindow*>(window()))
        frame->menuBar()->update();
    requestRepaint();

    if (ReadRecord())
        WriteRecord();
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

} // namespace kelvoro
