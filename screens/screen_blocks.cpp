#include "screens/screen_blocks.h"

#include "core/game_state.h"
#include "core/key_map.h"
#include "screens/game_window.h"
#include "screens/paint.h"

namespace kelvoro {

QPoint keySpriteCorner(LayoutId layout, int index)
{
    return spriteCorner(keyMapOf(layout)[index].place());
}

void restoreBlock(GameWindow& w, Canvas& dc, QPoint at, QSize size)
{
    dc.copyBlock(at.x(), at.y(), size.width(), size.height(), *w.background, at.x(), at.y());
}

void drawMaskedSprite(GameWindow& w, Canvas& dc, QImage& scratch, QPoint at, QSize size, const QImage& mask,
                      const QImage& sprite)
{
    const int width = size.width(), height = size.height();
    Canvas work(scratch);
    work.copyBlock(0, 0, width, height, *w.background, at.x(), at.y());
    work.copyBlock(0, 0, width, height, mask, 0, 0, BlockMode::And);
    work.copyBlock(0, 0, width, height, sprite, 0, 0, BlockMode::Or);
    dc.copyBlock(at.x(), at.y(), width, height, scratch, 0, 0);
}

void redrawGameScreen(GameWindow& w, Canvas& dc)
{
    DrawBMP(dc, 0, 0, *w.background);
    drawTimeoutBar(dc, w.state.play.timeGauge);
    w.DrawCP(dc, w.state.play.running, w.state.play.paused);
}

std::unique_ptr<QImage> newScratchBitmap()
{
    auto scratch = std::make_unique<QImage>(80, 80, QImage::Format_RGB32);
    scratch->fill(Qt::black);
    return scratch;
}

} // namespace kelvoro
