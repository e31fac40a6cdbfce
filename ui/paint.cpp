#include "ui/paint.h"

#include "app/test_window.h"
#include "game/game_state.h"
#include "game/wait.h"

namespace kelvoro {

namespace {
constexpr QPoint title_place{160, 120};
const QColor cyan{0, 255, 255};

// Where the background carries the live target and right-key figures, and the cyan patch
// that replaces them once they are cut out: one pixel more to the left and above only.
constexpr QRect target_source{230, 54, 40, 50};
constexpr QRect right_source{366, 54, 40, 50};
constexpr QRect target_patch{229, 53, 41, 51};
constexpr QRect right_patch{365, 53, 41, 51};
} // namespace

void DrawBMP(Canvas& dc, int16_t x, int16_t y, const QImage& bitmap)
{
    dc.drawPicture(x, y, bitmap);
}

void drawTimeoutBar(Canvas& dc, int16_t gauge)
{
    if (gauge >= 0 && gauge < 6)
        dc.box(40, 117, 610 - 100 * gauge, 187, Qt::black);
}

void drawAccuracy(Canvas& dc, const GameFont& font, int16_t percent)
{
    dc.box(538, 413, 593, 436, Qt::black);
    dc.text(accurcy_x, accurcy_y, QStringLiteral("%1%").arg(percent), font, QColor(0, 255, 0), Align::Right);
}

void TTestWindow::DrawCP(Canvas& dc, uint16_t ready, uint16_t paused)
{
    DrawBMP(dc, go_block_left, go_block_top, *go[ready ? 1 : 0]);
    DrawBMP(dc, pause_block_left, pause_block_top, *pause[paused ? 1 : 0]);
}

void TTestWindow::PaintRect(int16_t lx, int16_t ly, int16_t rx, int16_t ry, int16_t cr, int16_t cg, int16_t cb)
{
    surface().box(lx, ly, rx, ry, QColor(cr & 0xff, cg & 0xff, cb & 0xff));
}

void TTestWindow::showTitleOnce(Canvas& dc)
{
    // The about screen loads and releases the title too, and may come first.
    if (!title)
        loadTitle();
    dc.drawPicture(title_place.x(), title_place.y(), *title);
    wait(3000);
    juststart = 0;
    releaseTitle();

    *target = back_bitmap->copy(target_source);
    *type_right = back_bitmap->copy(right_source);
    Canvas background(*back_bitmap);
    for (const QRect& patch : {target_patch, right_patch})
        background.fill(patch.x(), patch.y(), patch.x() + patch.width(), patch.y() + patch.height(), cyan);
}

void TTestWindow::Paint(Canvas& dc, bool, const QRect&)
{
    if (juststart == 1)
        showTitleOnce(dc);

    DrawBMP(dc, 0, 0, *back_bitmap);
    if (Is_gameover == 1)
        return;
    drawTimeoutBar(dc, carret);
    DrawCP(dc, Is_ready, Is_paused);
    WriteScore(score_x, score_y, score);
    WriteScore(level_x, level_y, level);
    drawAccuracy(dc, *font2, accurcy);
}

} // namespace kelvoro
