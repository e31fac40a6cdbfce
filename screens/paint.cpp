#include "screens/paint.h"

#include "core/game_start_up.h"
#include "core/key_gauges.h"
#include "platform/services.h"
#include "platform/wait.h"
#include "screens/effect_painters.h"
#include "screens/game_window.h"
#include "screens/screen_blocks.h"

#include <algorithm>

namespace kelvoro {

namespace {
const QColor cyan{0, 255, 255};

// Where the background carries the live target and right-key figures, and the cyan patch
// that replaces them once they are cut out: one pixel more to the left and above only.
constexpr QRect targetSpriteArea{targetSource, keySpriteSize};
constexpr QRect rightSpriteArea{rightSource, keySpriteSize};
constexpr QRect targetPatch{targetSpriteArea.adjusted(-1, -1, 0, 0)};
constexpr QRect rightPatch{rightSpriteArea.adjusted(-1, -1, 0, 0)};

constexpr int titleTime = 3000; // ms

} // namespace

void drawTimeoutBar(Canvas& dc, int16_t gauge)
{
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
    dc.box(accuracyField.x(), accuracyField.y(), accuracyField.x() + accuracyField.width(),
           accuracyField.y() + accuracyField.height(), Qt::black);
    dc.text(accuracyAnchor.x(), accuracyAnchor.y(), QStringLiteral("%1%").arg(percent), font, QColor(0, 255, 0), Align::Right);
}

void GameWindow::drawTitle(Canvas& dc)
{
    // The about screen loads and releases the title too, and may come first.
    if (!art.title)
        loadTitle();
    dc.drawPicture(titleArea.x(), titleArea.y(), *art.title);
}

int GameWindow::titleTimeLeft() const
{
    const uint32_t shownFor = platform().clock->tickCount() - *titleShownAt;
    return titleTime - static_cast<int>(std::min<uint32_t>(shownFor, titleTime));
}

void GameWindow::showTitleOnce(Canvas& dc)
{
    drawTitle(dc);
    if (!titleShownAt)
        titleShownAt = platform().clock->tickCount();
    // What the game needs beyond the title loads inside the title's time, not before its frame.
    finishStart();
    wait(static_cast<int16_t>(titleTimeLeft()));
    endTitle(state);
    releaseTitle();

    cutLiveSprites();
}

void GameWindow::cutLiveSprites()
{
    const qreal ratio = art.background->devicePixelRatio();
    for (auto [sprite, source] : {std::pair{art.target.get(), targetSpriteArea}, std::pair{art.rightSprite.get(), rightSpriteArea}}) {
        *sprite = art.background->copy(QRect(source.topLeft() * ratio, source.size() * ratio));
        sprite->setDevicePixelRatio(ratio);
    }
    Canvas stage(*art.background);
    for (const QRect& patch : {targetPatch, rightPatch})
        stage.fill(patch.x(), patch.y(), patch.x() + patch.width(), patch.y() + patch.height(), cyan);
}

void GameWindow::paintScreen(Canvas& dc)
{
    if (state.play.titlePending)
        showTitleOnce(dc);

    dc.drawPicture(0, 0, *art.background);
    if (const std::optional<ShowKeyGauges> gauges = dueKeyGauges(state))
        paint(art, dc, *gauges);
    if (state.play.over)
        return;
    drawTimeoutBar(dc, state.play.timeGauge);
    drawControlPanel(art, dc, state.play.running, state.play.paused);
    drawFigure(dc, *art.textFont, scoreAnchor, state.play.score);
    drawFigure(dc, *art.textFont, levelAnchor, state.play.level);
    drawAccuracy(dc, *art.textFont, state.play.accuracy);
}

} // namespace kelvoro
