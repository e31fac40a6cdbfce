// The game at a device pixel ratio above 1: the picture has ratio x ratio pixels for each game
// unit, drawn from the finer pictures and fonts, and a change of ratio keeps the game.
#include "core/layout_detection.h"
#include "core/command_ids.h"
#include "platform/pictures.h"
#include "shell/command_routing.h"
#include "tests/game_test_support.h"

#include <gtest/gtest.h>

namespace kelvoro {
namespace {

using namespace testing;

class Density : public GameTest {
protected:
    QRgb device(int x, int y) const { return window->picture().pixel(x, y) & 0xffffff; }

    // 2 x 2 blocks of a picture at ratio 2 inside `units` whose four pixels are not all alike: a
    // picture merely enlarged from 1 has none.
    int detailedBlocks(const QRect& units) const
    {
        int n = 0;
        for (int y = units.top(); y <= units.bottom(); ++y)
            for (int x = units.left(); x <= units.right(); ++x) {
                const QRgb c = device(2 * x, 2 * y);
                n += device(2 * x + 1, 2 * y) != c || device(2 * x, 2 * y + 1) != c || device(2 * x + 1, 2 * y + 1) != c;
            }
        return n;
    }

    bool showsScore(int32_t value) const
    {
        return showsFigure(scoreAnchor.x(), scoreAnchor.y(), QString::asprintf("%5d", value));
    }
};

TEST_F(Density, AtRatioTwoThePictureHasTwiceThePixelsWithDetailInsideEachBlock)
{
    window->rebuildPicture(2);
    EXPECT_EQ(window->picture().size(), QSize(1280, 900));
    EXPECT_EQ(window->picture().devicePixelRatio(), 2);
    EXPECT_EQ(window->art().background->size(), QSize(1280, 900));
    EXPECT_EQ(window->art().targetMask->size(), QSize(80, 100));

    Canvas dc = window->surface();
    game->paintScreen(dc);
    EXPECT_EQ(region(QRect(QPoint(0, 0), screenSize)), region(*window->art().background, QRect(QPoint(0, 0), screenSize)));
    // The keyboard's legends and edges are drawn for the finer pixels.
    EXPECT_GT(detailedBlocks(QRect(0, 190, 640, 200)), 2000);

    startGame();
    tickTo('a');
    type('a');
    // The score's glyphs too: the font is chosen at twice the size, not enlarged.
    EXPECT_TRUE(showsScore(5));
    EXPECT_GT(detailedBlocks(QRect(scoreAnchor.x() - 50, scoreAnchor.y(), 50, 24)), 20);
}

// The picture is loaded again at a new ratio; the keys keep the legends of the layout in force.
TEST_F(Density, ANewRatioKeepsTheKeyboardLayoutOnTheKeys)
{
    routeCommand(*game, layoutCommand(LayoutId::Dvorak));
    window->rebuildPicture(2);
    EXPECT_EQ(state.play.layout.name(), xkbNameOf(LayoutId::Dvorak));
    const std::unique_ptr<QImage> dvorak = loadPicture(QStringLiteral("back_bitmap_dvorak"), 2);
    for (int key = 0; key < characterKeyCount; ++key) {
        const QRect cap = keyCapAt(keyPlaceOf(key));
        EXPECT_EQ(region(*window->art().background, cap), region(*dvorak, cap)) << "key " << key;
    }
}

TEST_F(Density, SpritesAndMasksLineUpPixelForPixelAtRatioTwo)
{
    window->rebuildPicture(2);
    startGame();
    tickTo('k');
    ASSERT_EQ(window->art().targetMask->size(), QSize(80, 100));
    ASSERT_EQ(window->art().target->size(), window->art().targetMask->size());
    const QPoint corner = testing::keyCorner('k');
    // The character is written over the middle of the sprite; everything else is AND then OR.
    const QRect glyph(corner + QPoint(spriteGlyph.x() - 12, spriteGlyph.y()), QSize(24, 20));
    expectMaskedSprite(corner, keySpriteSize, *window->art().targetMask, *window->art().target, glyph);

    type('j');
    expectMaskedSprite(testing::keyCorner('j'), wrongSpriteSize, *window->art().wrongMask, *window->art().wrongSprite);
}

// At a ratio with a set of its own the background is kept as it is stored, 8-bit, through the
// cut-out figures' patches, play and a change of layout; its pixels stay the stored ones.
TEST_F(Density, AtWholeRatiosTheBackgroundStaysEightBitThroughPlay)
{
    for (const qreal ratio : {1.0, 2.0, 3.0}) {
        window->rebuildPicture(ratio);
        startGame();
        tickTo('f');
        type('f');
        type('~');
        click(abortButton);
        routeCommand(*game, layoutCommand(LayoutId::Colemak));
        EXPECT_EQ(window->art().background->format(), QImage::Format_Indexed8) << ratio;
        const std::unique_ptr<QImage> colemak = loadPicture(QStringLiteral("back_bitmap_colemak"), ratio);
        for (int key = 0; key < characterKeyCount; ++key) {
            const QRect cap = keyCapAt(keyPlaceOf(key));
            EXPECT_EQ(region(*window->art().background, cap), region(*colemak, cap)) << ratio << " key " << key;
        }
        routeCommand(*game, layoutCommand(LayoutId::UsQwerty));
    }
    window->rebuildPicture(1.5);
    EXPECT_EQ(window->art().background->format(), QImage::Format_RGB32) << "scaled between sets";
}

// A window moved to another screen, or a desktop whose scale changed, at each kind of ratio.
class RatioChange : public Density, public ::testing::WithParamInterface<qreal> {};
INSTANTIATE_TEST_SUITE_P(ToEachKind, RatioChange, ::testing::Values(1.5, 2.0, 3.0));

TEST_P(RatioChange, MidGameKeepsTheScoreTheLevelAndTheRunningGame)
{
    const qreal ratio = GetParam();
    startGame();
    tickTo('f');
    type('f');
    tickTo('j');
    type('j');
    ASSERT_EQ(state.play.score, 10);
    const Play before = state.play;

    window->rebuildPicture(ratio);
    EXPECT_EQ(window->picture().size(), pixelsOf(QRect(QPoint(0, 0), screenSize), ratio).size());
    EXPECT_EQ(window->picture().devicePixelRatio(), ratio);
    EXPECT_EQ(state.play.score, 10);
    EXPECT_EQ(state.play.level, before.level);
    EXPECT_EQ(state.play.accuracy, before.accuracy);
    EXPECT_EQ(state.play.timeGauge, before.timeGauge);
    EXPECT_TRUE(state.play.running);
    EXPECT_FALSE(state.play.over);
    // The screen is drawn again from the game: the score and the level at the new ratio.
    EXPECT_TRUE(showsScore(10));
    EXPECT_TRUE(showsFigure(levelAnchor.x(), levelAnchor.y(), QString::asprintf("%5d", before.level)));

    // And the game goes on at the new ratio.
    tickTo('d');
    type('d');
    EXPECT_EQ(state.play.score, 15);
    EXPECT_TRUE(showsScore(15));
    EXPECT_TRUE(state.play.running);
}

} // namespace
} // namespace kelvoro
