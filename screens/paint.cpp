#include "screens/paint.h"

#include "platform/services.h"
#include "platform/wait.h"
#include "screens/game_window.h"

#include <algorithm>

namespace kelvoro {

namespace {
const QColor cyan{0, 255, 255};

// Where the background carries the live target and right-key figures, and the cyan patch
// that replaces them once they are cut out: one pixel more to the left and above only.
constexpr QRect target_source{targetSource, keySpriteSize};
constexpr QRect right_source{rightSource, keySpriteSize};
constexpr QRect target_patch{target_source.adjusted(-1, -1, 0, 0)};
constexpr QRect right_patch{right_source.adjusted(-1, -1, 0, 0)};

constexpr int title_time = 3000; // ms

} // namespace

void DrawBMP(Canvas& dc, int16_t x, int16_t y, const QImage& bitmap)
{
    dc.drawPicture(x, y, bitmap);
}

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

void GameWindow::DrawCP(Canvas& dc, bool running, bool paused)
{
    DrawBMP(dc, goPlace.x(), goPlace.y(), *go[running ? 1 : 0]);
    DrawBMP(dc, pausePlace.x(), pausePlace.y(), *pause[paused ? 1 : 0]);
}

void GameWindow::PaintRect(int16_t lx, int16_t ly, int16_t rx, int16_t ry, int16_t cr, int16_t cg, int16_t cb)
{
    surface().box(lx, ly, rx, ry, QColor(cr & 0xff, cg & 0xff, cb & 0xff));
}

void GameWindow::drawTitle(Canvas& dc)
{
    // The about screen loads and releases the title too, and may come first.
    if (!title)
        loadTitle();
    dc.drawPicture(titleArea.x(), titleArea.y(), *title);
}

int GameWindow::titleTimeLeft() const
{
    const uint32_t shownFor = platform().clock->tickCount() - *titleShownAt;
    return title_time - static_cast<int>(std::min<uint32_t>(shownFor, title_time));
}

void GameWindow::showTitleOnce(Canvas& dc)
{
    drawTitle(dc);
    if (!titleShownAt)
        titleShownAt = platform().clock->tickCount();
    // What the game needs beyond the title loads inside the title's time, not before its frame.
    finishStart();
    wait(static_cast<int16_t>(titleTimeLeft()));
    state.play.titlePending = false;
    releaseTitle();

    cutLiveSprites();
}

void GameWindow::cutLiveSprites()
{
    const qreal ratio = background->devicePixelRatio();
    for (auto [sprite, source] : {std::pair{target.get(), target_source}, std::pair{rightSprite.get(), right_source}}) {
        *sprite = background->copy(QRect(source.topLeft() * ratio, source.size() * ratio));
        sprite->setDevicePixelRatio(ratio);
    }
    Canvas stage(*background);
    for (const QRect& patch : {target_patch, right_patch})
        stage.fill(patch.x(), patch.y(), patch.x() + patch.width(), patch.y() + patch.height(), cyan);
}

void GameWindow::Paint(Canvas& dc, bool, const QRect&)
{
    if (state.play.titlePending)
        showTitleOnce(dc);

    DrawBMP(dc, 0, 0, *background);
    if (state.play.over)
        return;
    drawTimeoutBar(dc, state.play.timeGauge);
    DrawCP(dc, state.play.running, state.play.paused);
    WriteScore(scoreAnchor.x(), scoreAnchor.y(), state.play.score);
    WriteScore(levelAnchor.x(), levelAnchor.y(), state.play.level);
    drawAccuracy(dc, *textFont, state.play.accuracy);
}

} // namespace kelvoro
