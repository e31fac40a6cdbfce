// The target tick and the judging of keystrokes.
#include "shell/command_routing.h"
#include "tests/game_test_support.h"

#include "core/high_score_table.h"
#include "core/tunes.h"

namespace kelvoro::testing {
namespace {

using TargetTick = GameTest;
using Judging = GameTest;

// The preview colours in the order of their cycle: yellow, light_blue, light_green, then yellow
// again. The masks drop the alpha byte that qRgb sets.
const QRgb yellow = qRgb(255, 255, 0) & 0xffffff;
const QRgb light_blue = qRgb(0, 255, 255) & 0xffffff;
const QRgb light_green = qRgb(64, 255, 64) & 0xffffff;
const QRect preview(293, 50, 49, 48); // inside the preview frame

// Widens a character for comparison with lastTyped, which holds char32_t values.
char32_t idx(char c)
{
    return char32_t(c);
}

// What a target tick could change, taken together so that one comparison proves that it changed
// nothing. The defaulted operator compares member by member, and QImage compares by content.
struct Snapshot {
    QImage screen;
    int16_t timeGauge;
    char32_t target, shownTarget;
    bool targetOpen;
    int16_t cardsLeft, colourPhase;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const GameWindow& w, const GameState& state)
{
    // copy() makes a deep copy, so later drawing in the window can't alter the snapshot. The
    // values must stand in the order of the members.
    return {w.picture().copy(), state.play.timeGauge, state.play.target, state.play.shownTarget, state.play.targetOpen, state.deck.cardsLeft, state.play.colourPhase};
}

TEST_F(TargetTick, DoesNothingBeforeAGameWhilePausedOrOver)
{
    const Snapshot before = snapshot(*window, state);
    tick();
    EXPECT_TRUE(snapshot(*window, state) == before) << "not started";

    startGame();
    click(pauseButton);
    // Taken after the click, so that whatever pausing itself changes is not put down to the tick.
    const Snapshot paused = snapshot(*window, state);
    tick();
    EXPECT_TRUE(snapshot(*window, state) == paused) << "paused";

    click(pauseButton);
    // The second click lets the game go on, and seven ticks without a right keystroke are enough
    // to end it.
    for (int i = 0; i < 7; ++i)
        tick();
    ASSERT_TRUE(state.play.over);
    const Snapshot over = snapshot(*window, state);
    tick();
    EXPECT_TRUE(snapshot(*window, state) == over) << "over";
}

TEST_F(TargetTick, SevenIdleTicksEndTheGameWithTheBarGrowingFromTickTwo)
{
    routeCommand(*game, cmFast);
    startGame();
    state.settings.targetPeriod = 400; // as a level change would have lowered it
    for (int n = 1; n <= 7; ++n) {
        // A fresh picture before each tick, so that only what this tick draws is compared.
        const QImage before = window->picture().copy();
        tick();
        if (n == 1) {
            EXPECT_EQ(region(QRect(40, 117, 570, 70)), region(before, QRect(40, 117, 570, 70))) << "tick 1 draws no bar";
            continue;
        }
        // The bar grows by 100 pixels a tick from x 40: tick 2 ends it at 610 - 500 = 110, tick 7
        // at 610. For tick 1 the sum gives 10, left of the bar's start, so nothing is drawn.
        const int right = 610 - 100 * (7 - n);
        for (int y = 117; y < 187; y += 7) {
            EXPECT_EQ(pixel(right - 1, y), 0u) << "tick " << n << " y " << y;
            EXPECT_EQ(pixel(40, y), 0u) << "tick " << n;
        }
        // Until the bar is full, the column just past its end must be as it was. The last tick
        // fills it up to 610, and that column is not checked then.
        if (right < 610) {
            EXPECT_EQ(pixel(right, 150), before.pixel(right, 150) & 0xffffff) << "tick " << n;
        }
        EXPECT_EQ(state.play.over, n == 7 ? 1 : 0) << "tick " << n;
    }
    // The gauge starts at 6 and loses one per tick, so seven ticks take it to -1.
    EXPECT_EQ(state.play.timeGauge, -1);
    EXPECT_FALSE(state.play.running);
    EXPECT_EQ(state.settings.targetPeriod, 750) << "the speed of the game's start comes back";
    EXPECT_FALSE(fake.timers.isRunning(targetTimer));
    EXPECT_FALSE(state.play.awaitingName);
}

TEST_F(TargetTick, AGameOverAboveTheTenthScoreIsANewRecord)
{
    startGame();
    // Index 9 is the tenth place. One point more is the smallest score that gets in.
    state.play.score = state.table.scores[9] + 1;
    for (int i = 0; i < 7; ++i)
        tick();
    EXPECT_TRUE(state.play.awaitingName);
}

TEST_F(TargetTick, AGameOverEqualToTheTenthScoreIsNoRecord)
{
    startGame();
    // A tie with the tenth place does not get in, so the comparison has to be strict.
    state.play.score = state.table.scores[9];
    for (int i = 0; i < 7; ++i)
        tick();
    EXPECT_FALSE(state.play.awaitingName);
}

TEST_F(TargetTick, DrawsFromTheDeckOncePerPass)
{
    startGame();
    std::string seen;
    for (int i = 0; i < 7; ++i) {
        tick();
        // Each right keystroke gives back the step that the tick took; without it the seventh tick
        // would end the game.
        typeTarget(); // keeps the game going
        seen += static_cast<char>(state.play.target);
        EXPECT_EQ(state.play.shownTarget, state.play.target);
        EXPECT_FALSE(state.play.targetOpen);
    }
    std::sort(seen.begin(), seen.end());
    // The order is random, so the characters are sorted: each of the seven keys of level 1 must
    // have come exactly once.
    EXPECT_EQ(seen, " fjmruv");
    // The deck is full again as soon as its last card is drawn, not only when the next one is
    // needed.
    EXPECT_EQ(state.deck.cardsLeft, 7);
}

TEST_F(TargetTick, ThePreviewColourCyclesAndASpaceAdvancesItTwice)
{
    startGame();
    tickTo('f');
    EXPECT_GT(countColour(preview, yellow), 20);
    // The first tick draws in phase 1, which is yellow, and moves on to phase 2.
    EXPECT_EQ(state.play.colourPhase, 2);

    // A space takes two colours, light_blue for the text and light_green for its box, so the phase
    // goes from 2 past the end of the cycle to 1, and the next target is yellow again.
    tickTo(' ');
    EXPECT_EQ(pixel(317, 74), light_green) << "the box takes the colour after the tick's text colour";
    EXPECT_EQ(pixel(293, 74), 0u) << "black outline";
    EXPECT_EQ(state.play.colourPhase, 1);

    tickTo('j');
    EXPECT_GT(countColour(preview, yellow), 20);
    EXPECT_EQ(countColour(preview, light_green), 0) << "the space's box is gone";
    // Repeating the same character shows that the colour depends on the tick and not on the
    // target.
    tickTo('j');
    EXPECT_GT(countColour(preview, light_blue), 20);
    EXPECT_EQ(countColour(preview, yellow), 0);
    tickTo('j');
    EXPECT_GT(countColour(preview, light_green), 20);
}

TEST_F(TargetTick, TheTargetSpriteSitsOnTheKeyWithItsGlyphInTheTickColour)
{
    ASSERT_TRUE(artLoaded()) << "needs the pictures";
    startGame();
    tickTo('f');
    const QPoint corner = testing::keyCorner('f');
    // A 20 by 20 area centred on the glyph's x. The character drawn there covers part of the
    // picture, so the area is handed to the sprite check and then searched for the tick's colour.
    const QRect glyph(corner.x() + spriteGlyph.x() - 10, corner.y() + spriteGlyph.y(), 20, 20);
    expectMaskedSprite(corner, keySpriteSize, *window->art().targetMask, *window->art().target, glyph);
    EXPECT_GT(countColour(glyph, yellow), 3);

    // The next target erases this one.
    tickTo('j');
    expectBackground(QRect(corner, keySpriteSize));
    expectMaskedSprite(testing::keyCorner('j'), keySpriteSize, *window->art().targetMask, *window->art().target,
                       QRect(testing::keyCorner('j') + QPoint(spriteGlyph.x() - 10, spriteGlyph.y()), QSize(20, 20)));
}

TEST_F(TargetTick, ShiftIndicatorsLightForShiftedCharactersOnly)
{
    ASSERT_TRUE(artLoaded()) << "needs the pictures";
    startGame();
    // 'F' and 'f' share a key, so only the shift state differs between the two targets. Both
    // indicators light together and both must be erased again.
    tickTo('F');
    EXPECT_EQ(region(QRect(75, 360, 40, 40)), *window->art().shiftSprite);
    EXPECT_EQ(region(QRect(575, 360, 40, 40)), *window->art().shiftSprite);
    tickTo('f');
    expectBackground(QRect(75, 360, 40, 40));
    expectBackground(QRect(575, 360, 40, 40));
}

TEST_F(TargetTick, AnEmptyDeckShowsNoTargetButTheTimeStillRuns)
{
    state.settings.keySource = KeySource::OwnSet;
    // An own set without any keys, which leaves the tick nothing to draw.
    deckOf("");
    startGame();
    for (int i = 0; i < 7; ++i) {
        tick();
        EXPECT_FALSE(state.play.targetOpen);
        // Without an open target no key can be right, so no step is given back and the seventh
        // tick ends the game.
        type('a');
        EXPECT_EQ(state.play.rightCount, 0);
    }
    EXPECT_TRUE(state.play.over);
}

TEST_F(Judging, RightKeystrokeScoresCountsAndGivesTheBarAStepBack)
{
    startGame();
    tickTo('f');
    // The tick took the gauge from 6 to 5; the right keystroke below brings it back to 6.
    ASSERT_EQ(state.play.timeGauge, 5);
    type('f');
    EXPECT_EQ(state.play.score, 5);
    EXPECT_EQ(state.play.rightCount, 1);
    EXPECT_EQ(state.play.wrongCount, 0);
    EXPECT_EQ(state.play.accuracy, 100);
    EXPECT_EQ(state.play.timeGauge, 6);
    EXPECT_FALSE(state.play.targetOpen);
    EXPECT_FALSE(state.play.typedRight);
    EXPECT_EQ(state.play.lastTyped, idx('f'));
}

TEST_F(Judging, RightKeystrokesPlayTheLevelMelodyFromItsFirstNoteAgainAfterItsLast)
{
    startGame();
    tones.phrases.clear();
    // 27 keystrokes go two notes past the 25 of the melody and stay one short of the 28 that end
    // level 1, whose fanfare would join the list.
    for (int i = 0; i < 27; ++i) {
        tick();
        typeTarget();
    }
    ASSERT_EQ(tones.phrases.size(), 27u);
    // Each keystroke plays a phrase of one note. Keystroke 25 starts again at sound1[0], and
    // keystroke 26 plays sound1[1].
    for (int i = 0; i < 27; ++i)
        EXPECT_EQ(tones.phrases[i].tones, (std::vector<Tone>{{sound1[i % 25], 16}})) << "keystroke " << i;
}

TEST_F(Judging, AWrongKeystrokePlaysTheWrongKeyPhraseOnlyWithTheSoundOn)
{
    startGame();
    tick();
    tones.phrases.clear();
    type('~');
    ASSERT_EQ(tones.phrases.size(), 1u);
    EXPECT_EQ(tones.phrases[0].tones, (std::vector<Tone>{{40, 32}, {38, 32}}));
    state.settings.soundOn = false;
    type('~');
    // With the sound off neither a wrong nor a right keystroke adds a phrase, so the count stays
    // at 1.
    typeTarget();
    EXPECT_EQ(tones.phrases.size(), 1u);
}

TEST_F(Judging, LowerCaseForAnUpperCaseTargetIsWrongAndMarksTheSharedKey)
{
    startGame();
    tickTo('A');
    type('a');
    EXPECT_EQ(state.play.rightCount, 0);
    EXPECT_EQ(state.play.wrongCount, 1);
    EXPECT_EQ(state.play.score, -5);
    // A wrong keystroke takes 5 points but leaves the gauge where the tick put it.
    EXPECT_EQ(state.play.timeGauge, 5);
    EXPECT_EQ(state.play.accuracy, 0);
    ASSERT_TRUE(artLoaded()) << "needs the pictures";
    // Both cases of a letter lie on one key, so the wrong sprite covers the key that the target
    // itself is on.
    expectMaskedSprite(testing::keyCorner('a'), wrongSpriteSize, *window->art().wrongMask, *window->art().wrongSprite);
    EXPECT_EQ(region(QRect(280, 0, window->art().earDown->width(), window->art().earDown->height())), *window->art().earDown);
}

TEST_F(Judging, TheTargetTypedTwiceIsRightThenWrong)
{
    startGame();
    tickTo('j');
    type('j');
    // The first 'j' closed the target, so the same key is now wrong: 5 - 5 leaves a score of 0,
    // and 1 right of 2 is 50 per cent.
    type('j');
    EXPECT_EQ(state.play.rightCount, 1);
    EXPECT_EQ(state.play.wrongCount, 1);
    EXPECT_EQ(state.play.score, 0);
    EXPECT_EQ(state.play.accuracy, 50);
    EXPECT_EQ(state.play.timeGauge, 6);
    ASSERT_TRUE(artLoaded()) << "needs the pictures";
    const QPoint corner = testing::keyCorner('j');
    expectMaskedSprite(corner, wrongSpriteSize, *window->art().wrongMask, *window->art().wrongSprite);
    // Sprites drawn earlier on this key must be erased before the wrong one is drawn, or their
    // remains would show in these ten rows.
    expectBackground(QRect(corner + QPoint(0, 40), QSize(40, 10)));
}

TEST_F(Judging, ARightKeystrokeShowsTheRightSpriteAndTakesTheEarBack)
{
    ASSERT_TRUE(artLoaded()) << "needs the pictures";
    startGame();
    tickTo('r');
    // A wrong key leaves the target open, so 'r' can still be typed right afterwards.
    type('~');
    EXPECT_EQ(region(QRect(280, 0, 70, 40)), *window->art().earDown);
    type('r');
    expectMaskedSprite(testing::keyCorner('r'), keySpriteSize, *window->art().rightMask, *window->art().rightSprite);
    expectBackground(QRect(280, 0, 71, 41));
    // The wrong sprite on the '~' key has to go as well, not only the ear.
    expectBackground(QRect(testing::keyCorner('~'), keySpriteSize));
}

TEST_F(Judging, KeystrokesBeforeTheFirstTickMeetThePreviousGamesTarget)
{
    startGame();
    // 'r' is a key of level 1, but nothing has been drawn yet, so it can't match.
    type('r');
    EXPECT_EQ(state.play.wrongCount, 1) << "at start-up no target has appeared";

    tickTo('v');
    startGame(); // the target of the last game is still there to be typed
    // Starting a game clears the counts but leaves the open target, so this counts as right in the
    // new game before its first tick.
    type('v');
    EXPECT_EQ(state.play.rightCount, 1);
    EXPECT_EQ(state.play.wrongCount, 0);
}

TEST_F(Judging, TheFirstWrongKeystrokeShowsMinusFiveInAFiveCharacterField)
{
    startGame();
    tickTo('f');
    type('j');
    // The figure is set to the right in the field, with the minus sign taking one of its five
    // places.
    EXPECT_TRUE(showsFigure(scoreAnchor.x(), scoreAnchor.y(), QStringLiteral("   -5")));
}

TEST_F(Judging, TheAccuracyFieldShowsThePercentage)
{
    startGame();
    tickTo('f');
    type('f');
    type('f');
    EXPECT_TRUE(fieldShows(QStringLiteral("50%")));
}

TEST_F(Judging, CodesWithoutAKeyAreWrongButDrawNoSprite)
{
    startGame();
    tickTo('f');
    type('j'); // a sprite on "j" that the next keystrokes erase
    const QImage before = window->picture().copy();
    // None of these codes has a place on the drawn keyboard. They still count as wrong, but
    // lastTyped keeps the 'j' because they don't replace it.
    for (uint16_t code : {uint16_t(13), uint16_t(8), uint16_t(27), uint16_t(31), uint16_t(127), uint16_t(233)}) {
        const int wrongBefore = state.play.wrongCount;
        type(code);
        EXPECT_EQ(state.play.wrongCount, wrongBefore + 1) << code;
        EXPECT_EQ(state.play.lastTyped, idx('j')) << code;
    }
    // Seven wrong keystrokes, the 'j' and the six codes, at 5 points each.
    EXPECT_EQ(state.play.score, -35);
    // Only the "j" patch (erased), the ear, the score and the accuracy changed.
    QImage now = window->picture().copy();
    QImage then = before.copy();
    // The areas that may change are painted over in both pictures alike, so that comparing them
    // afterwards tests all the rest of the screen.
    for (QImage* image : {&now, &then}) {
        Canvas dc(*image);
        for (QRect r : {QRect(testing::keyCorner('j'), keySpriteSize), QRect(280, 0, 71, 41), QRect(100, 72, 111, 24),
                        QRect(538, 413, 55, 23)})
            dc.fill(r.left(), r.top(), r.right() + 1, r.bottom() + 1, Qt::magenta);
    }
    EXPECT_EQ(now, then);
    type('f');
    EXPECT_EQ(state.play.rightCount, 1) << "the target stays valid";
}

TEST_F(Judging, NothingIsJudgedWithoutARunningGame)
{
    // Before the first game a keystroke is ignored altogether and not counted as wrong; the same
    // holds during a pause.
    type('a');
    EXPECT_EQ(state.play.wrongCount, 0);
    startGame();
    click(pauseButton);
    type('a');
    EXPECT_EQ(state.play.wrongCount, 0);
}

} // namespace
} // namespace kelvoro::testing
