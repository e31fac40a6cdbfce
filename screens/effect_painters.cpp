#include "screens/effect_painters.h"

#include "core/geometry.h"
#include "screens/game_window.h"
#include "screens/paint.h"
#include "screens/screen_blocks.h"

namespace kelvoro {

void paint(GameWindow& w, Canvas& dc, const RestoreBackground& effect)
{
    restoreBlock(w, dc, effect.area.topLeft(), effect.area.size());
}

void paint(GameWindow& w, Canvas& dc, const ShowKeySprite& effect)
{
    if (effect.sprite == KeySprite::Right)
        drawMaskedSprite(w, dc, effect.corner, keySpriteSize, *w.rightMask, *w.rightSprite);
    else
        drawMaskedSprite(w, dc, effect.corner, wrongSpriteSize, *w.wrongMask, *w.wrongSprite);
}

void paint(GameWindow& w, Canvas& dc, const ShowEarDown&)
{
    dc.drawPicture(earArea.x(), earArea.y(), *w.earDown);
}

void paint(GameWindow& w, Canvas& dc, const ShowFigure& effect)
{
    drawFigure(dc, *w.textFont, effect.anchor, effect.value);
}

void paint(GameWindow& w, Canvas& dc, const ShowAccuracy& effect)
{
    drawAccuracy(dc, *w.textFont, effect.percent);
}

void paint(GameWindow&, Canvas& dc, const ShowTimeoutBar& effect)
{
    drawTimeoutBar(dc, effect.gauge);
}

void paint(GameWindow& w, Canvas& dc, const ShowPreview& effect)
{
    showPreview(w, dc, effect.index, toQColor(effect.colour), toQColor(effect.wellColour));
}

void paint(GameWindow& w, Canvas& dc, const ShowTarget& effect)
{
    showTargetSprite(w, dc, effect.corner, effect.index, toQColor(effect.colour));
}

void paint(GameWindow& w, Canvas& dc, const ShowShiftKeys& effect)
{
    showShiftKeys(w, dc, effect.lit);
}

void paint(GameWindow&, Canvas& dc, const FillArea& effect)
{
    const QRect& a = effect.area;
    dc.box(a.x(), a.y(), a.x() + a.width(), a.y() + a.height(), toQColor(effect.colour));
}

void paint(GameWindow& w, Canvas& dc, const ShowGameScreen& effect)
{
    dc.drawPicture(0, 0, *w.background);
    drawTimeoutBar(dc, effect.gauge);
    w.drawControlPanel(dc, effect.running, effect.paused);
}

void paint(GameWindow& w, Canvas& dc, const ShowKeyboard&)
{
    dc.drawPicture(0, 0, *w.background);
}

void paint(GameWindow& w, Canvas&, const ShowLayout& effect)
{
    w.showLayoutOnKeys(effect.layout);
}

void paint(GameWindow& w, Canvas& dc, const ShowAbortButton& effect)
{
    dc.drawPicture(abortPlace.x(), abortPlace.y(), *w.abort[effect.pressed ? 1 : 0]);
}

void paint(GameWindow& w, Canvas& dc, const ShowButtons& effect)
{
    w.drawControlPanel(dc, effect.running, effect.paused);
}

} // namespace kelvoro
