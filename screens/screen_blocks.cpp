#include "screens/screen_blocks.h"

#include "core/game_state.h"
#include "core/key_map.h"
#include "screens/game_window.h"
#include "screens/paint.h"

namespace kelvoro {

void restoreBlock(GameWindow& w, Canvas& dc, QPoint at, QSize size)
{
    dc.copyBlock(at.x(), at.y(), size.width(), size.height(), *w.background, at.x(), at.y());
}

namespace {

// The 80 x 80 work picture of the masked sprites, made once for each device pixel ratio.
QImage& workPicture(GameWindow& w)
{
    const qreal ratio = w.picture().devicePixelRatio();
    if (!w.scratch || w.scratch->devicePixelRatio() != ratio) {
        w.scratch = std::make_unique<QImage>(qRound(80 * ratio), qRound(80 * ratio), QImage::Format_RGB32);
        w.scratch->setDevicePixelRatio(ratio);
        w.scratch->fill(Qt::black);
    }
    return *w.scratch;
}

} // namespace

void drawMaskedSprite(GameWindow& w, Canvas& dc, QPoint at, QSize size, const QImage& mask, const QImage& sprite)
{
    const int width = size.width(), height = size.height();
    QImage& scratch = workPicture(w);
    Canvas work(scratch);
    work.copyBlock(0, 0, width, height, *w.background, at.x(), at.y());
    work.copyBlock(0, 0, width, height, mask, 0, 0, BlockMode::And);
    work.copyBlock(0, 0, width, height, sprite, 0, 0, BlockMode::Or);
    dc.copyBlock(at.x(), at.y(), width, height, scratch, 0, 0);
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

void showTargetSprite(GameWindow& w, Canvas& dc, QPoint corner, int index, QColor colour)
{
    drawMaskedSprite(w, dc, corner, keySpriteSize, *w.targetMask, *w.target);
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
    dc.drawPicture(0, 0, *w.background);
    drawTimeoutBar(dc, w.state.play.timeGauge);
    w.drawControlPanel(dc, w.state.play.running, w.state.play.paused);
}

} // namespace kelvoro
