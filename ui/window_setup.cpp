/*
 * Fills the window's cursor, pictures, fonts and palettes before the first paint needs them.
 * SetupWindow brackets the loading with holdRepaints, requests a repaint near the end and handles
 * the record before lifting the hold. Background and title are each kept as loaded, for their
 * colour table, and as an RGB32 copy for drawing.
 */
#include "app/test_window.h"

#include "ui/pictures.h"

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

void TTestWindow::loadTitle()
{
    dib_title = loadStoredPicture(QStringLiteral("title"));
    // The table comes from the picture as loaded, because an RGB32 image has none.
    palette_title = std::make_unique<Palette>(dib_title->colorTable());
    title = std::make_unique<QImage>(dib_title->convertToFormat(QImage::Format_RGB32));
}

// A null title is what tells showTitleOnce to load the picture again.
void TTestWindow::releaseTitle()
{
    dib_title.reset();
    palette_title.reset();
    title.reset();
}

void TTestWindow::SetupWindow()
{
    // Paint dereferences the background, the buttons and font2 without a null check, so they must
    // be set before it runs.
    holdRepaints(true);
    testcur_left = std::make_unique<QCursor>(QPixmap(pictureResource(QStringLiteral("testcur_left"))), 0, 0);
    setCursor(*testcur_left);

    type_right = loadPicture(QStringLiteral("key_right"));
    type_wrong = loadPicture(QStringLiteral("key_wrong"));
    type_right_mk = loadPicture(QStringLiteral("key_right_mk"));
    type_wrong_mk = loadPicture(QStringLiteral("key_wrong_mk"));
    // The first paint assigns background cut-outs through target and type_right, so both must
    // already point to an image.
    target = loadPicture(QStringLiteral("target"));
    target_mk = loadPicture(QStringLiteral("target_mk"));
    key_sh = loadPicture(QStringLiteral("shift"));
    // Index 1 is the pressed look, which DrawCP picks when its flag is set.
    go[0] = loadPicture(QStringLiteral("go"));
    go[1] = loadPicture(QStringLiteral("go_down"));
    ear_down = loadPicture(QStringLiteral("ear_down"));
    abort[0] = loadPicture(QStringLiteral("abort"));
    abort[1] = loadPicture(QStringLiteral("abort_down"));
    pause[0] = loadPicture(QStringLiteral("pause"));
    pause[1] = loadPicture(QStringLiteral("pause_down"));

    font1 = newFont(20, 8, false);
    font2 = newFont(24, 8, false);
    font3 = newFont(24, 10, true);
    font4 = newFont(48, 20, true);
    font5 = newFont(36, 16, true);

    dib = loadStoredPicture(QStringLiteral("back_bitmap"));
    palette = std::make_unique<Palette>(dib->colorTable());
    // The first paint fills cyan patches into this copy.
    back_bitmap = std::make_unique<QImage>(dib->convertToFormat(QImage::Format_RGB32));

    loadTitle();

    if (auto* frame = qobject_cast<QMainWindow*>(window()))
        frame->menuBar()->update();
    requestRepaint();

    if (ReadRecord())
        WriteRecord();
    holdRepaints(false);
}

} // namespace kelvoro
