/*
 * Paints the game's figures and time-out bar on a canvas, and the whole game screen from the art
 * and the state. drawGameScreen begins with the background and lays the rest over it through the
 * smaller helpers, so their order matters. The state is only read.
 */
#include "screens/paint.h"

#include "core/game_state.h"
#include "core/geometry.h"
#include "core/key_gauges.h"
#include "platform/game_font.h"
#include "screens/effect_painters.h"
#include "screens/screen_art.h"
#include "screens/screen_blocks.h"

namespace kelvoro {

void drawTimeoutBar(Canvas& dc, int16_t gauge)
{
    // A gauge of 2 ends the black box two timeSteps short of the strip's right edge; for a gauge
    // outside the range nothing is drawn.
    if (gauge >= 0 && gauge < timeMarkCount)
        dc.box(timeStrip.x(), timeStrip.y(), timeStrip.x() + timeStrip.width() - timeStep * gauge,
               timeStrip.y() + timeStrip.height(), Qt::black);
}

void drawFigure(Canvas& dc, const GameFont& font, QPoint anchor, int32_t value)
{
    // Opaque black behind at least five characters covers whatever number stood there before.
    dc.text(anchor.x(), anchor.y(), QString::asprintf("%5d", value), font, QColor(0, 255, 255), Align::Right,
            QColor(Qt::black));
}

void drawAccuracy(Canvas& dc, const GameFont& font, int16_t percent)
{
    // The text is drawn without a background colour, so without this box 9% would leave parts of
    // an earlier 100% showing.
    dc.box(accuracyField.x(), accuracyField.y(), accuracyField.x() + accuracyField.width(),
           accuracyField.y() + accuracyField.height(), Qt::black);
    dc.text(accuracyAnchor.x(), accuracyAnchor.y(), QStringLiteral("%1%").arg(percent), font, QColor(0, 255, 0), Align::Right);
}

void drawGameScreen(const ScreenArt& art, Canvas& dc, const GameState& state)
{
    dc.drawPicture(0, 0, *art.background);
    // Drawn before the test for a finished game, so gauges that are due appear then too.
    if (const std::optional<ShowKeyGauges> gauges = dueKeyGauges(state))
        paint(art, dc, *gauges);
    const Play& play = state.play;
    if (play.over)
        return;
    drawTimeoutBar(dc, play.timeGauge);
    drawControlPanel(art, dc, play.running, play.paused);
    drawFigure(dc, *art.textFont, scoreAnchor, play.score);
    drawFigure(dc, *art.textFont, levelAnchor, play.level);
    drawAccuracy(dc, *art.textFont, play.accuracy);
}

} // namespace kelvoro
