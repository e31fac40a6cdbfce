// A game on another keyboard layout: the targets on the same fingers' keys, with that layout's
// characters, judged and drawn where that layout has them.
#include "core/layout_detection.h"
#include "core/command_ids.h"
#include "core/own_key_set.h"
#include "keycaps/keyboard_painter.h"
#include "platform/system_layouts.h"
#include "platform/pictures.h"
#include "shell/command_routing.h"
#include "tests/game_test_support.h"

#include <string>

namespace kelvoro {
namespace {

using testing::GameTest;

class LayoutGame : public GameTest {
protected:
    static QPoint usKeyCorner(char c) { return testing::keyCorner(c); }

    std::string deckCharacters() const { return std::string(state.deck.cards, state.deck.cards + state.deck.size); }

    // Whether the character keys of the screen show this layout's legends.
    bool keysShow(LayoutId layout) const
    {
        const std::unique_ptr<QImage> legends = loadPicture(QString::fromLatin1(keyboardLayout(layout).background));
        for (int key = 0; key < characterKeyCount; ++key) {
            const QRect cap = keyCapAt(keyPlaceOf(key));
            if (region(cap) != region(*legends, cap))
                return false;
        }
        return true;
    }

    // German on ISO chosen by hand, from the system's xkb-data; false where it has none.
    bool chooseGermanIso()
    {
        const LayoutInForce german{system.layout(XkbLayoutName{"de", ""}), KeyboardShape::Iso};
        if (!german.characters)
            return false;
        state.layouts = [german](const LayoutChoice&) { return german; };
        game->runner().perform(chooseKeyboardLayout(state, {false, "de", std::nullopt}));
        return true;
    }

    SystemLayouts system;
};

TEST_F(LayoutGame, DvorakJudgesUOnTheKeyWhereUsQwertyHasF)
{
    ASSERT_TRUE(artLoaded()) << "needs the pictures";
    routeCommand(*game, layoutCommand(LayoutId::Dvorak));
    startGame();
    EXPECT_EQ(deckCharacters(), "pukghm ") << "level 1 is the index fingers' keys";

    tickTo('u');
    const QPoint fKey = usKeyCorner('f');
    expectMaskedSprite(fKey, keySpriteSize, *window->art().targetMask, *window->art().target,
                       QRect(fKey + QPoint(spriteGlyph.x() - 10, spriteGlyph.y()), QSize(20, 20)));
    type('u');
    EXPECT_EQ(state.play.score, 5);
    EXPECT_EQ(state.play.rightCount, 1);
    expectMaskedSprite(fKey, keySpriteSize, *window->art().rightMask, *window->art().rightSprite);

    // Dvorak's f lies where a US keyboard has y; typed now it is wrong and marked there.
    type('f');
    EXPECT_EQ(state.play.score, 0);
    EXPECT_EQ(state.play.wrongCount, 1);
    expectBackground(QRect(fKey, keySpriteSize));
    expectMaskedSprite(usKeyCorner('y'), wrongSpriteSize, *window->art().wrongMask, *window->art().wrongSprite);
}

TEST_F(LayoutGame, ShiftLightsForTheLayoutsShiftedCharacters)
{
    ASSERT_TRUE(artLoaded()) << "needs the pictures";
    routeCommand(*game, layoutCommand(LayoutId::Dvorak));
    startGame();
    tickTo('"'); // Shift and the key where a US keyboard has q
    EXPECT_EQ(region(QRect(shiftPlaces[0], shiftSize)), *window->art().shiftSprite);
    expectMaskedSprite(usKeyCorner('q'), keySpriteSize, *window->art().targetMask, *window->art().target,
                       QRect(usKeyCorner('q') + QPoint(spriteGlyph.x() - 10, spriteGlyph.y()), QSize(20, 20)));
    tickTo('-'); // no Shift, on the US apostrophe key
    expectBackground(QRect(shiftPlaces[0], shiftSize));
}

TEST_F(LayoutGame, BetweenGamesTheKeysShowTheChosenLayoutAtOnce)
{
    ASSERT_TRUE(artLoaded()) << "needs the pictures";
    EXPECT_TRUE(keysShow(LayoutId::UsQwerty));
    for (const KeyboardLayout& layout : keyboardLayouts) {
        SCOPED_TRACE(std::string(layout.name));
        routeCommand(*game, layoutCommand(layout.id));
        EXPECT_EQ(state.play.layout.name(), xkbNameOf(layout.id));
        Canvas dc = window->surface();
        game->paintScreen(dc);
        EXPECT_TRUE(keysShow(layout.id));
    }
}

// German on ISO has no stored picture: its keys are drawn into the 8-bit background and nothing
// else of it changes; a shifted target on the key left of Z lights the Shift keys at ISO's places.
TEST_F(LayoutGame, AGermanIsoKeyboardIsDrawnOnTheBackgroundAndLightsItsShiftKeys)
{
    ASSERT_TRUE(artLoaded()) << "needs the pictures";
    ASSERT_TRUE(chooseGermanIso()) << "needs xkb-data";

    const QImage& background = *window->art().background;
    EXPECT_EQ(background.format(), QImage::Format_Indexed8);
    const std::unique_ptr<QImage> us = loadPicture(QString::fromLatin1(keyboardLayout(LayoutId::UsQwerty).background));
    const auto capOf = [](const char* key) { return keyCapAt(*shapeGeometry(KeyboardShape::Iso).keyPlaces[physicalKey(key)]); };
    EXPECT_NE(region(background, capOf("AC10")), region(*us, capOf("AC10"))) << "the US semicolon key";
    EXPECT_NE(region(background, capOf("LSGT")), region(*us, capOf("LSGT"))) << "the US left Shift";
    for (const QRect& unchanged : {QRect(0, 112, 640, 75), shapeGeometry(KeyboardShape::Iso).tabKey, spaceBar})
        EXPECT_EQ(region(background, unchanged), region(*us, unchanged));

    game->runner().perform(chooseOwnKeySet(state, clock.now));
    game->runner().perform(typeOwnKey(state, U'>'));
    game->runner().perform(typeOwnKey(state, U'\r'));
    startGame();
    tick();
    ASSERT_EQ(state.play.target, U'>');
    for (const QPoint at : shapeGeometry(KeyboardShape::Iso).shiftPlaces)
        EXPECT_EQ(region(QRect(at, shiftSize)), *window->art().shiftSprite);
    EXPECT_NE(region(QRect(shiftPlaces[0], shiftSize)), *window->art().shiftSprite) << "lit at the ANSI place";
    EXPECT_EQ(region(altGrPlace), region(*window->art().background, altGrPlace)) << "> needs no AltGr";
}

// AltGr lights over the space bar's end for a character on an AltGr level, and goes dark again;
// the US keyboard, which types nothing with AltGr, never shows the key.
TEST_F(LayoutGame, AltGrLightsForACharacterOnItsLevel)
{
    ASSERT_TRUE(artLoaded()) << "needs the pictures";
    ASSERT_TRUE(chooseGermanIso()) << "needs xkb-data";
    game->runner().perform(chooseOwnKeySet(state, clock.now));
    for (const char32_t c : {U'@', U'a'})
        game->runner().perform(typeOwnKey(state, c));
    game->runner().perform(typeOwnKey(state, U'\r'));
    startGame();
    int shown = 0;
    for (int ticks = 0; shown != 3 && ticks < 50; ++ticks) {
        tick();
        if (state.play.target == U'@') {
            EXPECT_EQ(region(altGrPlace), *window->art().altGrSprite);
            shown |= 1;
        } else {
            EXPECT_EQ(region(altGrPlace), region(*window->art().background, altGrPlace));
            shown |= 2;
        }
    }
    EXPECT_EQ(shown, 3) << "both targets came";
    EXPECT_EQ(altGrLamp(handWrittenLayout(LayoutId::UsQwerty), true), std::nullopt);
}

TEST_F(LayoutGame, AChoiceDuringAGameWaitsForTheNextGo)
{
    ASSERT_TRUE(artLoaded()) << "needs the pictures";
    startGame();
    routeCommand(*game, layoutCommand(LayoutId::Workman));
    EXPECT_EQ(state.settings.layoutChoice, choiceOf(LayoutId::Workman));
    EXPECT_EQ(state.play.layout.name(), xkbNameOf(LayoutId::UsQwerty));
    EXPECT_EQ(deckCharacters(), "rfvujm ");
    EXPECT_TRUE(keysShow(LayoutId::UsQwerty));

    click(testing::abortButton);
    startGame();
    EXPECT_EQ(state.play.layout.name(), xkbNameOf(LayoutId::Workman));
    EXPECT_EQ(deckCharacters(), "wtcfnl ");
    EXPECT_TRUE(keysShow(LayoutId::Workman));
}

} // namespace
} // namespace kelvoro
