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
    void draw(Effect effect) { perform(*window, Outcome{{std::move(effect)}, {}}); }
    // The picture's pixels over `area` turned to red first, so that a painter that draws
    // nothing there shows.
    void spoil(const QRect& area) { draw(FillArea{area, {255, 0, 0}}); }
};

TEST_F(Painters, EachKindDrawsItsOwnValues)
{
    ASSERT_TRUE(artLoaded());
    const QPoint f = keySpriteCorner(LayoutId::UsQwerty, 'f' - keyOffset);
    const QPoint j = keySpriteCorner(LayoutId::UsQwerty, 'j' - keyOffset);
    struct Case {
        const char* what;
        Effect effect;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"the background back over an area", RestoreBackground{QRect(f, keySpriteSize)},
         [&] { expectBackground(QRect(f, keySpriteSize)); }},
        {"the right sprite", ShowKeySprite{KeySprite::Right, f},
         [&] { expectMaskedSprite(f, keySpriteSize, *window->art.rightMask, *window->art.rightSprite); }},
        {"the wrong sprite", ShowKeySprite{KeySprite::Wrong, j},
         [&] { expectMaskedSprite(j, wrongSpriteSize, *window->art.wrongMask, *window->art.wrongSprite); }},
        {"the ear turned down", ShowEarDown{},
         [&] { EXPECT_EQ(region(earArea), region(*window->art.earDown, QRect(QPoint(), earArea.size()))); }},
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
                 EXPECT_EQ(region(QRect(at, shiftSize)), region(*window->art.shiftSprite, QRect(QPoint(), shiftSize)));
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

} // namespace
} // namespace kelvoro::testing
