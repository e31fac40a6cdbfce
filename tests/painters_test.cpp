// Each kind of drawing effect, performed alone on the window's picture, checked by its pixels:
// the painters draw from the effect's own values, whatever the game state says.
#include "core/effects.h"
#include "core/geometry.h"
#include "core/key_map.h"
#include "screens/effect_runner.h"
#include "tests/game_test_support.h"

#include <functional>

namespace kelvoro::testing {
namespace {

class Painters : public GameTest {
protected:
    void draw(Effect effect) { perform(Outcome{{std::move(effect)}, {}}); }
    // The picture's pixels over `area` turned to red first, so that a painter that draws
    // nothing there shows.
    void spoil(const QRect& area) { draw(FillArea{area, {255, 0, 0}}); }
};

TEST_F(Painters, EachKindDrawsItsOwnValues)
{
    ASSERT_TRUE(artLoaded());
    const QPoint f = testing::keyCorner('f');
    const QPoint j = testing::keyCorner('j');
    struct Case {
        const char* what;
        Effect effect;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"the background back over an area", RestoreBackground{QRect(f, keySpriteSize)},
         [&] { expectBackground(QRect(f, keySpriteSize)); }},
        {"the right sprite", ShowKeySprite{KeySprite::Right, f},
         [&] { expectMaskedSprite(f, keySpriteSize, *window->art().rightMask, *window->art().rightSprite); }},
        {"the wrong sprite", ShowKeySprite{KeySprite::Wrong, j},
         [&] { expectMaskedSprite(j, wrongSpriteSize, *window->art().wrongMask, *window->art().wrongSprite); }},
        {"the ear turned down", ShowEarDown{},
         [&] { EXPECT_EQ(region(earArea), region(*window->art().earDown, QRect(QPoint(), earArea.size()))); }},
        {"a figure at its anchor", ShowFigure{scoreAnchor, 1234}, [&] { EXPECT_TRUE(showsFigure(210, 72, " 1234")); }},
        {"the accuracy", ShowAccuracy{87}, [&] { EXPECT_TRUE(fieldShows("87%")); }},
        {"the bonus clock", ShowBonusClock{12}, [&] { EXPECT_TRUE(fieldShows("12")); }},
        {"the time-out bar two steps down", ShowTimeoutBar{4},
         [&] {
             EXPECT_EQ(countColour(QRect(40, 117, 170, 70), black), 170 * 70);
             EXPECT_EQ(countColour(QRect(215, 117, 5, 70), red), 5 * 70);
         }},
        {"a filled area", FillArea{QRect(100, 100, 50, 20), {0, 0, 255}},
         [&] {
             EXPECT_EQ(pixel(125, 110), blue);
             EXPECT_EQ(pixel(152, 110), red);
         }},
        {"the Shift keys lit", ShowShiftKeys{true},
         [&] {
             for (const QPoint at : shiftPlaces)
                 EXPECT_EQ(region(QRect(at, shiftSize)), region(*window->art().shiftSprite, QRect(QPoint(), shiftSize)));
         }},
        {"the Shift keys dark", ShowShiftKeys{false},
         [&] {
             for (const QPoint at : shiftPlaces)
                 expectBackground(QRect(at, shiftSize));
         }},
        {"a countdown lamp turned green", LightLamp{1}, [&] { EXPECT_EQ(pixel(320, 270), green); }},
        {"the keyboard", ShowKeyboard{}, [&] { expectBackground(QRect(QPoint(), screenSize)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spoil(QRect(QPoint(), screenSize));
        draw(c.effect);
        c.check();
    }
}

// The keys' gauges at both pixel densities: each cap is bare again except for its gauge, the gauge's
// level in proportion to the confidence up to 1 and coloured by it, and a key to come veiled.
class KeyGaugePainter : public Painters, public ::testing::WithParamInterface<qreal> {
protected:
    QRect capOf(char c) const { return wholeKeyCapAt(testing::usKeyPlace(char32_t(c))); }
    // The colour in the middle row of the gauge's inner part, `unitsIn` units from its left end.
    QRgb levelAt(char c, int unitsIn) const
    {
        const QRect gauge = keyGaugeAt(capOf(c));
        const qreal ratio = window->picture().devicePixelRatio();
        return pixel(int((gauge.x() + 1 + unitsIn + 0.5) * ratio), int((gauge.center().y() + 0.5) * ratio));
    }
};

TEST_P(KeyGaugePainter, DrawsEachKeysConfidenceAndVeilsTheKeysToCome)
{
    ASSERT_TRUE(artLoaded());
    if (GetParam() != 1)
        window->rebuildPicture(GetParam());
    spoil(QRect(QPoint(), screenSize));
    draw(ShowKeyGauges{{{capOf('f'), 0.375, false}, {capOf('r'), 1.5, false}, {capOf('v'), std::nullopt, false},
                        {capOf('q'), std::nullopt, true}, {capOf(' '), 0.75, false}}});

    constexpr QRgb weak = 0xf04030, coming = 0xffb820, fastEnough = 0x00ff00, trough = 0x252d4c;
    // 0.375 of the 28 inner units is 10.5, drawn as 11.
    EXPECT_EQ(levelAt('f', 0), weak);
    EXPECT_EQ(levelAt('f', 10), weak);
    EXPECT_EQ(levelAt('f', 11), trough);
    EXPECT_EQ(levelAt('r', 27), fastEnough) << "above 1 the gauge is full";
    EXPECT_EQ(levelAt('v', 0), trough) << "not measured: an empty trough";
    EXPECT_EQ(levelAt(' ', 20), coming);
    EXPECT_EQ(levelAt(' ', 21), trough);
    const QRect fGauge = keyGaugeAt(capOf('f'));
    EXPECT_EQ(countColour(pixelsOf(QRect(fGauge.topLeft(), QSize(fGauge.width(), 1)), GetParam()), black),
              fGauge.width() * GetParam() * GetParam()) << "the trough's outline";

    for (char c : {'f', 'r', 'v', ' '}) {
        SCOPED_TRACE(c);
        const QRect cap = capOf(c);
        expectBackground(QRect(cap.topLeft(), QSize(cap.width(), keyGaugeAt(cap).y() - cap.y())));
    }
    const QRect q = pixelsOf(capOf('q'), GetParam());
    EXPECT_EQ(countColour(q, red), 0) << "the veil lies over the bare cap";
    const QColor veiled = window->picture().pixelColor(q.center());
    const QColor bare = window->art().background->pixelColor(q.center());
    EXPECT_LT(veiled.lightness(), bare.lightness() - 60);
    EXPECT_EQ(pixel(q.left() - 1, q.center().y()), red) << "nothing beyond the cap";
    EXPECT_EQ(pixel(pixelsOf(capOf('w'), GetParam()).center().x(), q.center().y()), red) << "only the keys given";
}

INSTANTIATE_TEST_SUITE_P(Ratios, KeyGaugePainter, ::testing::Values(1.0, 2.0));

} // namespace
} // namespace kelvoro::testing
