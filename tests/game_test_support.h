// The game window on the platform doubles, with helpers to click, type, tick and read pixels.
#pragma once

#include "core/bonus_round.h"
#include "core/deck.h"
#include "core/game_state.h"
#include "core/key_map.h"
#include "core/level_change.h"
#include "core/random.h"
#include "screens/effect_runner.h"
#include "screens/screen_blocks.h"
#include "tests/support/game_fixture.h"
#include "tests/support/us_layout.h"

#include <QImage>
#include <algorithm>
#include <functional>
#include <map>
#include <string>

namespace kelvoro::testing {

inline constexpr QPoint goButton{30, 313}, abortButton{30, 345}, pauseButton{30, 377}, exitButton{30, 425};

// The clock that a countdown or a pause passes through: it lets a test look at the screen at
// every wait, before the time passes.
class WatchedClock : public FakeClock {
public:
    void sleep(uint32_t ms) override
    {
        if (onSleep)
            onSleep(ms);
        FakeClock::sleep(ms);
    }
    std::function<void(uint32_t)> onSleep;
};

class GameTest : public GameFixture {
protected:
    GameTest()
    {
        platform().clock = &clock;
        setUpWindow();
        state.random.seed(1234);
        clock.sleeps.clear();
    }
    ~GameTest() override { platform().clock = &fake.clock; }

    bool artLoaded() const
    {
        return window->art().background && !window->art().background->isNull() && window->art().targetMask
               && !window->art().targetMask->isNull();
    }

    void click(QPoint pt) { game->click(pt); }
    void click(int x, int y) { click(QPoint(x, y)); }
    void type(char32_t character) { game->typeKey(character); }
    void tick() { game->tick(targetTimer); }
    void startGame() { click(goButton); }
    void advanceLevel() { perform(kelvoro::advanceLevel(state)); }
    void startBonusRound() { perform(kelvoro::startBonusRound(state, clock.now)); }

    // Lets `ms` pass as behind a modal box, whose own event loop keeps the timers going: each
    // running timer ticks whenever its period (read as the real service reads it) has passed.
    void letTimePass(uint32_t ms)
    {
        for (uint32_t t = 1; t <= ms; ++t) {
            ++clock.now;
            const std::map<uint16_t, int16_t> running = fake.timers.running;
            for (const auto& [id, period] : running)
                if (t % std::max<uint32_t>(static_cast<uint16_t>(period), 10) == 0 && fake.timers.isRunning(id))
                    game->tick(id);
        }
    }

    // Makes every following draw return `code` until the deck is changed again.
    void deckOf(const std::string& codes)
    {
        state.deck.size = state.deck.cardsLeft = static_cast<int16_t>(codes.size());
        for (size_t i = 0; i < codes.size(); ++i)
            state.deck.cards[i] = static_cast<unsigned char>(codes[i]);
    }
    // The next tick targets `code`.
    void tickTo(char code)
    {
        deckOf(std::string(1, code));
        tick();
    }
    // Types the current target.
    void typeTarget() { type(state.play.target); }

    // The pixels of an area given in game units, in a picture of any device pixel ratio.
    static QRect pixelsOf(const QRect& units, qreal ratio)
    {
        return QRect((QPointF(units.topLeft()) * ratio).toPoint(), (QSizeF(units.size()) * ratio).toSize());
    }
    QImage region(const QRect& r) const { return region(window->picture(), r); }
    static QImage region(const QImage& image, const QRect& r)
    {
        return image.copy(pixelsOf(r, image.devicePixelRatio())).convertToFormat(QImage::Format_RGB32);
    }

    // A copy of the current screen with `draw` applied: what the screen should show if `draw` is
    // what the game drew.
    QImage screenWith(const std::function<void(Canvas&)>& draw) const
    {
        QImage copy = window->picture().copy();
        Canvas dc(copy);
        draw(dc);
        return copy;
    }

    // Whether the number cell with its right edge at x shows `text` as the score display draws it.
    bool showsFigure(int16_t x, int16_t y, const QString& text) const
    {
        const QImage want = screenWith([&](Canvas& dc) {
            dc.text(x, y, text, *window->art().textFont, QColor(0, 255, 255), Align::Right, QColor(Qt::black));
        });
        const QRect cell(x - 60, y, 60, 24);
        return region(cell) == region(want, cell);
    }

    // Whether the accuracy field (also the bonus clock) shows `text` in green on black.
    bool fieldShows(const QString& text) const
    {
        const QImage want = screenWith([&](Canvas& dc) {
            dc.box(538, 413, 593, 436, Qt::black);
            dc.text(accuracyAnchor.x(), accuracyAnchor.y(), text, *window->art().textFont, QColor(0, 255, 0), Align::Right);
        });
        const QRect field(538, 413, 55, 23);
        return region(field) == region(want, field);
    }

    // Counts the pixels of exactly this colour inside r.
    int countColour(const QRect& r, QRgb colour) const
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += pixel(x, y) == (colour & 0xffffff);
        return n;
    }

    // The masked sprite as AND then OR composes it, pixel by pixel, at `corner`, except inside `skip`
    // (game units; the sprite's pixels are the picture's device pixels).
    void expectMaskedSprite(QPoint corner, QSize size, const QImage& mask, const QImage& sprite,
                            const QRect& skip = QRect()) const
    {
        const QImage& back = *window->art().background;
        const qreal ratio = window->picture().devicePixelRatio();
        const QRect block = pixelsOf(QRect(corner, size), ratio), skipped = pixelsOf(skip, ratio);
        int mismatches = 0;
        for (int y = 0; y < block.height(); ++y)
            for (int x = 0; x < block.width(); ++x) {
                const QPoint at = block.topLeft() + QPoint(x, y);
                if (skipped.contains(at))
                    continue;
                const QRgb want = ((back.pixel(at) & mask.pixel(x, y)) | sprite.pixel(x, y)) & 0xffffff;
                mismatches += pixel(at.x(), at.y()) != want;
            }
        EXPECT_EQ(mismatches, 0) << "masked sprite at " << corner.x() << "," << corner.y();
    }

    void expectBackground(const QRect& r) const
    {
        EXPECT_EQ(region(r), region(*window->art().background, r)) << "background at " << r.x() << "," << r.y();
    }

    WatchedClock clock;
};

} // namespace kelvoro::testing
