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

QColor targetColour(int16_t phase)
{
    switch (phase) {
    case 1:
        return {255, 255, 0};
    case 2:
        return {0, 255, 255};
    default:
        return {64, 255, 64};
    }
}

int16_t nextColourPhase(int16_t phase)
{
    return static_cast<int16_t>(phase == 1 || phase == 2 ? phase + 1 : 1);
}

QColor shownTargetColour(int16_t phase)
{
    // The phase before this one: 2 follows 1, 3 follows 2, and 1 follows the green of any other.
    return targetColour(static_cast<int16_t>(phase == 2 || phase == 3 ? phase - 1 : 3));
}

void showPreview(GameWindow& w, Canvas& dc, int index, QColor colour, QColor wellColour)
{
    if (index == 0)
        dc.box(previewWell.x(), previewWell.y(), previewWell.x() + previewWell.width(),
               previewWell.y() + previewWell.height(), wellColour);
    else
        dc.text(previewGlyph.x(), previewGlyph.y(), QString::fromLatin1(keyText[index]), *w.headlineFont, colour,
                Align::Centre);
}

void showTargetSprite(GameWindow& w, Canvas& dc, QImage& scratch, int index, QColor colour)
{
    const QPoint corner = keySpriteCorner(w.state.play.layout, index);
    drawMaskedSprite(w, dc, scratch, corner, keySpriteSize, *w.targetMask, *w.target);
    dc.text(corner.x() + spriteGlyph.x(), corner.y() + spriteGlyph.y(), QString::fromLatin1(keyText[index]),
            *w.keyFont, colour, Align::Centre);
}

void showShiftKeys(GameWindow& w, Canvas& dc, bool lit)
{
    for (const QPoint shift : shiftPlaces)
        if (lit)
            dc.drawPicture(shift.x(), shift.y(), *w.shiftSprite);
        else
            restoreBlock(w, dc, shift, shiftSize);
}

void redrawGameScreen(GameWindow& w, Canvas& dc)
{
    DrawBMP(dc, 0, 0, *w.background);
    drawTimeoutBar(dc, w.state.play.timeGauge);
    w.DrawCP(dc, w.state.play.running, w.state.play.paused);
}

std::unique_ptr<QImage> newScratchBitmap(qreal ratio)
{
    auto scratch = std::make_unique<QImage>(qRound(80 * ratio), qRound(80 * ratio), QImage::Format_RGB32);
    scratch->setDevicePixelRatio(ratio);
    scratch->fill(Qt::black);
    return scratch;
}

} // namespace kelvoro
