/*
 * Carries out drawing effects on the canvas, with one paint overload per effect type, so the
 * argument's type alone selects the routine. What varies comes from the effect, while pictures and
 * fonts come from the shared ScreenArt; most overloads then pass both to a drawing helper. None
 * keeps state between calls, so the order in which effects are painted decides what ends up on
 * top.
 */
#include "screens/effect_painters.h"

#include "core/geometry.h"
#include "screens/screen_art.h"
#include "screens/paint.h"
#include "screens/screen_blocks.h"

namespace kelvoro {

void paint(const ScreenArt& art, Canvas& dc, const RestoreBackground& effect)
{
    restoreBlock(art, dc, effect.area.topLeft(), effect.area.size());
}

// The two sprites have separate sizes, so size, mask and picture must be switched together. Any
// value other than Right is drawn as wrong.
void paint(const ScreenArt& art, Canvas& dc, const ShowKeySprite& effect)
{
    if (effect.sprite == KeySprite::Right)
        drawMaskedSprite(art, dc, effect.corner, keySpriteSize, *art.rightMask, *art.rightSprite);
    else
        drawMaskedSprite(art, dc, effect.corner, wrongSpriteSize, *art.wrongMask, *art.wrongSprite);
}

void paint(const ScreenArt& art, Canvas& dc, const ShowEarDown&)
{
    dc.drawPicture(earArea.x(), earArea.y(), *art.earDown);
}

void paint(const ScreenArt& art, Canvas& dc, const ShowFigure& effect)
{
    drawFigure(dc, *art.textFont, effect.anchor, effect.value);
}

void paint(const ScreenArt& art, Canvas& dc, const ShowAccuracy& effect)
{
    drawAccuracy(dc, *art.textFont, effect.percent);
}

void paint(const ScreenArt&, Canvas& dc, const ShowTimeoutBar& effect)
{
    drawTimeoutBar(dc, effect.gauge);
}

void paint(const ScreenArt& art, Canvas& dc, const ShowPreview& effect)
{
    showPreview(art, dc, effect.character, toQColor(effect.colour), toQColor(effect.wellColour));
}

void paint(const ScreenArt& art, Canvas& dc, const ShowTarget& effect)
{
    showTargetSprite(art, dc, effect.corner, effect.character, toQColor(effect.colour));
}

void paint(const ScreenArt& art, Canvas& dc, const ShowShiftKeys& effect)
{
    showShiftKeys(art, dc, effect.lit, effect.shape);
    showAltGrKey(art, dc, effect.altGrLit);
}

// The box takes its far edges as x + width and y + height. QRect::right() and bottom() would each
// give one less: x 10 and width 5 make 15 here, but right() is 14.
void paint(const ScreenArt&, Canvas& dc, const FillArea& effect)
{
    const QRect& a = effect.area;
    dc.box(a.x(), a.y(), a.x() + a.width(), a.y() + a.height(), toQColor(effect.colour));
}

// The background goes first because it is drawn from the canvas origin and would cover the bar and
// the buttons.
void paint(const ScreenArt& art, Canvas& dc, const ShowGameScreen& effect)
{
    dc.drawPicture(0, 0, *art.background);
    drawTimeoutBar(dc, effect.gauge);
    drawControlPanel(art, dc, effect.running, effect.paused);
}

void paint(const ScreenArt& art, Canvas& dc, const ShowKeyboard&)
{
    dc.drawPicture(0, 0, *art.background);
}

// Leaves the canvas alone: the helper receives only the art and the layout.
void paint(const ScreenArt& art, Canvas&, const ShowLayout& effect)
{
    showLayoutOnKeys(art, effect.layout);
}

void paint(const ScreenArt& art, Canvas& dc, const ShowAbortButton& effect)
{
    dc.drawPicture(abortPlace.x(), abortPlace.y(), *art.abort[effect.pressed ? 1 : 0]);
}

// Redraws the buttons through the same helper as ShowGameScreen, without repainting the
// background.
void paint(const ScreenArt& art, Canvas& dc, const ShowButtons& effect)
{
    drawControlPanel(art, dc, effect.running, effect.paused);
}

} // namespace kelvoro
