#include "screens/game_window.h"

#include "core/game_start_up.h"
#include "core/record_keeping.h"
#include "platform/layout_memory.h"
#include "platform/pinned_key_memory.h"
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
    art.storedTitle = loadStoredPicture(QStringLiteral("title"), screen.devicePixelRatio());
    art.titlePalette = std::make_unique<Palette>(art.storedTitle->colorTable());
    art.title = std::make_unique<QImage>(screenPicture(*art.storedTitle, screen.devicePixelRatio()));
}

void GameWindow::releaseTitle()
{
    art.storedTitle.reset();
    art.titlePalette.reset();
    art.title.reset();
}

void GameWindow::loadResources()
{
    const qreal ratio = screen.devicePixelRatio();
    const int set = pictureSetFor(ratio);
    QPixmap cursor = QPixmap::fromImage(readPicture(pictureResource(QStringLiteral("testcur_left"), set)));
    cursor.setDevicePixelRatio(set);
    art.cursorPicture = std::make_unique<QCursor>(cursor, 0, 0);
    setCursor(*art.cursorPicture);

    art.rightSprite = loadPicture(QStringLiteral("key_right"), ratio);
    art.wrongSprite = loadPicture(QStringLiteral("key_wrong"), ratio);
    art.rightMask = loadMask(QStringLiteral("key_right_mk"), ratio);
    art.wrongMask = loadMask(QStringLiteral("key_wrong_mk"), ratio);
    art.target = loadPicture(QStringLiteral("target"), ratio);
    art.targetMask = loadMask(QStringLiteral("target_mk"), ratio);
    art.shiftSprite = loadPicture(QStringLiteral("shift"), ratio);
    art.go[0] = loadPicture(QStringLiteral("go"), ratio);
    art.go[1] = loadPicture(QStringLiteral("go_down"), ratio);
    art.earDown = loadPicture(QStringLiteral("ear_down"), ratio);
    art.abort[0] = loadPicture(QStringLiteral("abort"), ratio);
    art.abort[1] = loadPicture(QStringLiteral("abort_down"), ratio);
    art.pause[0] = loadPicture(QStringLiteral("pause"), ratio);
    art.pause[1] = loadPicture(QStringLiteral("pause_down"), ratio);

    art.keyFont = newFont(20, 8, false, ratio);
    art.textFont = newFont(24, 8, false, ratio);
    art.mottoFont = newFont(24, 10, true, ratio);
    art.headlineFont = newFont(48, 20, true, ratio);
    art.listTitleFont = newFont(36, 16, true, ratio);

    art.scratch = std::make_unique<QImage>(qRound(80 * ratio), qRound(80 * ratio), QImage::Format_RGB32);
    art.scratch->setDevicePixelRatio(ratio);
    art.scratch->fill(Qt::black);

    // The background of the layout the keys show; only the screen's copy is kept, the stored
    // picture is not read again.
    const std::unique_ptr<QImage> storedBackground =
        loadStoredPicture(QString::fromLatin1(keyboardLayout(state.play.layout).background), ratio);
    art.backgroundPalette = std::make_unique<Palette>(storedBackground->colorTable());
    art.background = std::make_unique<QImage>(compactPicture(*storedBackground, ratio));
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
    state.settings.pinnedKey = rememberedPinnedKey();
    loadResources();
}

void GameWindow::addToRestOfStart(std::function<void()> work)
{
    if (started)
        return work();
    restOfStart.push_back(std::move(work));
}

} // namespace kelvoro
