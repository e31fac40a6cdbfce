// A new device pixel ratio: the window's pictures, fonts and screen, drawn again at it.
#include "screens/game_window.h"

#include "core/key_gauges.h"
#include "core/layout_in_force.h"
#include "core/target_colours.h"
#include "screens/effect_painters.h"
#include "screens/paint.h"
#include "screens/screen_blocks.h"

#include <algorithm>

namespace kelvoro {

namespace {
// The screen at the new ratio before the game draws on it: the new background wherever the old
// screen showed the old background, and elsewhere the old screen enlarged smoothly, so that
// whatever the game keeps no record of (a panel, the high score after a game) stays in view.
QImage carryOver(const QImage& before, const QImage& oldBackground, const QImage& newBackground)
{
    QImage after = before.scaled(newBackground.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    after.setDevicePixelRatio(newBackground.devicePixelRatio());
    if (before.size() != oldBackground.size())
        return after;
    for (int y = 0; y < after.height(); ++y) {
        const int oy = std::min(int(qint64(y) * before.height() / after.height()), before.height() - 1);
        const auto* old = reinterpret_cast<const QRgb*>(before.constScanLine(oy));
        const auto* oldBack = reinterpret_cast<const QRgb*>(oldBackground.constScanLine(oy));
        const auto* back = reinterpret_cast<const QRgb*>(newBackground.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(after.scanLine(y));
        for (int x = 0; x < after.width(); ++x) {
            const int ox = std::min(int(qint64(x) * before.width() / after.width()), before.width() - 1);
            if (old[ox] == oldBack[ox])
                line[x] = back[x];
        }
    }
    return after;
}

// What the game state describes, drawn anew over the carried-over screen with the tick's own
// helpers. Panels of the high-score list, the game-over screen and the own key set entry lie over
// the figures; they stay as they were carried over.
void redrawGameFromState(const ScreenArt& art, Canvas& dc, const GameState& state)
{
    if (const std::optional<ShowKeyGauges> gauges = dueKeyGauges(state))
        paint(art, dc, *gauges);
    const Play& play = state.play;
    if (play.over || play.keyReceiver == KeyReceiver::OwnKeySetEntry || play.keyReceiver == KeyReceiver::HighScoreList)
        return;
    drawControlPanel(art, dc, play.running, play.paused);
    drawFigure(dc, *art.textFont, scoreAnchor, play.score);
    drawFigure(dc, *art.textFont, levelAnchor, play.level);
    // The time-out bar is plain black and carries over as it was; in the bonus round its clock
    // stands in the accuracy's field, and its line over the strip.
    if (play.keyReceiver == KeyReceiver::BonusRound)
        return;
    drawAccuracy(dc, *art.textFont, play.accuracy);
    const std::optional<TargetKeys> keys = targetKeysOf(play.layout, play.target);
    const std::optional<QPoint> corner = keySpriteCorner(play.layout, play.target);
    if (!play.running || !keys || !corner || play.shownTarget != play.target)
        return;
    const QColor colour = toQColor(shownTargetColour(play.colourPhase));
    restoreBlock(art, dc, previewBox.topLeft(), previewBox.size());
    showPreview(art, dc, play.target, colour, colour);
    showShiftKeys(art, dc, needsShift(keys->first().level), play.layout.shape);
    showAltGrKey(art, dc, altGrLamp(play.layout, needsAltGr(keys->first().level)));
    // A target typed right shows the right sprite on its key instead, carried over.
    if (!play.targetOpen)
        return;
    showTargetSprite(art, dc, *corner, play.target, colour);
}

} // namespace

void GameWindow::rebuildPicture(qreal ratio)
{
    if (ratio == screen.devicePixelRatio())
        return;
    // Carried over as 32-bit colours, whichever form the screen had.
    const QImage before = screen.convertToFormat(QImage::Format_RGB32);
    screen = blankPicture(ratio, palette().color(QPalette::Window));
    if (pictures.title)
        holdTitle(true);
    if (!pictures.background) {
        // The rest of the start has not run yet; it will load at the new ratio.
        update();
        return;
    }
    const QImage oldBackground = pictures.background->convertToFormat(QImage::Format_RGB32);
    loadArt();
    if (state.play.titlePending) {
        // The title screen has not been shown: the screen is the window's colour until then.
        update();
        return;
    }
    cutLiveSprites();
    screen = carryOver(before, oldBackground, pictures.background->convertToFormat(QImage::Format_RGB32));
    Canvas dc = surface();
    redrawGameFromState(pictures, dc, state);
    update();
}

} // namespace kelvoro
