/*
 * Draws and erases the key sprites and repaints the game screen. Erasing means copying the same
 * rectangle back from back_bitmap, so anything else drawn inside that rectangle disappears too.
 */
#include "game/screen_blocks.h"

#include "app/test_window.h"
#include "game/game_state.h"
#include "keyboard/keymap.h"
#include "ui/paint.h"

namespace kelvoro {

bool hasKey(int index)
{
    return index >= 0 && index < key_count;
}

// Check the index with hasKey first, since kmap is read unchecked. An anchor of (100, 200) gives
// the corner (105, 186).
QPoint spriteCorner(int16_t index)
{
    return {kmap[index].xx + 5, kmap[index].yy - 14};
}

void restoreBlock(TTestWindow& w, Canvas& dc, QPoint at, QSize size)
{
    dc.copyBlock(at.x(), at.y(), size.width(), size.height(), *w.back_bitmap, at.x(), at.y());
}

void drawMaskedSprite(TTestWindow& w, Canvas& dc, QImage& scratch, QPoint at, QSize size, const QImage& mask,
                      const QImage& sprite)
{
    const int width = size.width(), height = size.height();
    Canvas work(scratch);
    // Where the mask is black, And clears the background and Or fills in the sprite; where the
    // mask is white and the sprite black, the background stays. The screen receives only the
    // finished block.
    work.copyBlock(0, 0, width, height, *w.back_bitmap, at.x(), at.y());
    work.copyBlock(0, 0, width, height, mask, 0, 0, BlockMode::And);
    work.copyBlock(0, 0, width, height, sprite, 0, 0, BlockMode::Or);
    dc.copyBlock(at.x(), at.y(), width, height, scratch, 0, 0);
}

void redrawGameScreen(TTestWindow& w, Canvas& dc)
{
    DrawBMP(dc, 0, 0, *w.back_bitmap);
    drawTimeoutBar(dc, carret);
    w.DrawCP(dc, Is_ready, Is_paused);
}

std::unique_ptr<QImage> newScratchBitmap()
{
    // Sprites are composed from corner (0, 0), so their size has to fit into these 80 by 80
    // pixels.
    auto scratch = std::make_unique<QImage>(80, 80, QImage::Format_RGB32);
    scratch->fill(Qt::black);
    return scratch;
}

} // namespace kelvoro
