// The finished-game record filled during play, and the choice of the weakest characters.
#include "core/finished_game.h"
#include "core/game_recorder.h"
#include "core/history_statistics.h"

#include <gtest/gtest.h>

namespace kelvoro::testing {
namespace {

TEST(FinishedGameRecord, CountsEachKeystrokeAgainstTheTargetAndInTheTotals)
{
    // Three right and two wrong keystrokes are 3 of 5, or 60 percent. A character's slot is its
    // code minus 32, so the space lies in slot 0.
    FinishedGame game;
    game.countRight('a');
    game.countRight('a');
    game.countWrong('a');
    game.countWrong('~');
    game.countRight(' ');
    EXPECT_EQ(game.perCharacter['a' - 32].right, 2u);
    EXPECT_EQ(game.perCharacter['a' - 32].wrong, 1u);
    EXPECT_EQ(game.perCharacter['~' - 32].wrong, 1u);
    EXPECT_EQ(game.perCharacter[0].right, 1u);
    EXPECT_EQ(game.rightKeystrokes, 3u);
    EXPECT_EQ(game.wrongKeystrokes, 2u);
    EXPECT_EQ(game.accuracyPercent(), 60);
}

TEST(FinishedGameRecord, KeystrokeWithNoTargetOnScreenCountsOnlyInTheTotals)
{
    FinishedGame game;
    // Codes 31 and 127 lie just outside 32 to 126, the printable range the array covers. Such a
    // code must not be used as an index, yet the keystroke still enters the totals.
    for (int code : {-1, 0, 31, 127, 0xe9}) {
        game.countWrong(code);
        game.countRight(code);
    }
    EXPECT_EQ(game.wrongKeystrokes, 5u);
    EXPECT_EQ(game.rightKeystrokes, 5u);
    for (const CharacterTally& tally : game.perCharacter) {
        EXPECT_EQ(tally.right, 0u);
        EXPECT_EQ(tally.wrong, 0u);
    }
}

TEST(FinishedGameRecord, AccuracyIsWholePercentAndZeroWithoutKeystrokes)
{
    FinishedGame game;
    EXPECT_FALSE(game.hasKeystrokes());
    EXPECT_EQ(game.accuracyPercent(), 0);
    game.rightKeystrokes = 2;
    game.wrongKeystrokes = 1;
    EXPECT_TRUE(game.hasKeystrokes());
    // Two of three is 66.67 percent; the fraction is dropped, not rounded.
    EXPECT_EQ(game.accuracyPercent(), 66);
    // The count itself fits an unsigned 32-bit number, whose limit is 4,294,967,295, but a hundred
    // times the count does not, so the percentage needs wider arithmetic.
    game.rightKeystrokes = 4'000'000'000u; // no overflow on a very long game
    game.wrongKeystrokes = 0;
    EXPECT_EQ(game.accuracyPercent(), 100);
}

// One ranking case: the errors hold code, right and wrong counts in that order, and count is the
// most characters that may be returned.
struct WeakCase {
    const char* what;
    std::vector<CharacterErrors> errors;
    int count;
    std::vector<int> expected;
};

TEST(WeakestCharacters, RankByErrorRateThenMissesThenCode)
{
    // In "higher rate first", a misses 1 of 2, b 1 of 4 and c 2 of 2, so the order is c, a, b. In
    // the next case 1 of 2 and 4 of 8 are the same rate, and the four misses put b first.
    const WeakCase cases[] = {
        {"no errors at all", {{'a', 10, 0}, {'b', 3, 0}}, 7, {}},
        {"only missed characters count", {{'a', 10, 0}, {'b', 9, 1}}, 7, {'b'}},
        {"higher rate first", {{'a', 1, 1}, {'b', 3, 1}, {'c', 0, 2}}, 7, {'c', 'a', 'b'}},
        {"equal rate: more misses first", {{'a', 1, 1}, {'b', 4, 4}}, 7, {'b', 'a'}},
        {"equal rate and misses: lower code first", {{'z', 2, 2}, {'a', 2, 2}}, 7, {'a', 'z'}},
        {"no more than asked",
         {{'a', 0, 1}, {'b', 0, 2}, {'c', 0, 3}, {'d', 0, 4}, {'e', 0, 5}, {'f', 0, 6}, {'g', 0, 7}, {'h', 0, 8}},
         7,
         {'h', 'g', 'f', 'e', 'd', 'c', 'b'}},
        {"five for the names", {{'a', 0, 1}, {'b', 0, 2}, {'c', 0, 3}, {'d', 0, 4}, {'e', 0, 5}, {'f', 0, 6}}, 5,
         {'f', 'e', 'd', 'c', 'b'}},
    };
    for (const WeakCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(weakestCharacters(c.errors, c.count), c.expected);
    }
}

TEST(GameRecorder, HandsOverOneRecordWithTheTimePlayedLessThePauses)
{
    GameRecorder recorder;
    // This target is shown before the game starts and must not carry over into it: the wrong
    // keystroke right after start belongs to no character, and x ends with no errors.
    recorder.showTarget('x');
    recorder.countWrong(); // before any game: not counted anywhere
    recorder.start(QStringLiteral("de"), KeyboardShape::Iso, 750, 3, 10'000);
    recorder.countWrong(); // before the game's first target: in the totals only
    recorder.showTarget('u');
    recorder.countRight();
    recorder.pause(20'000);
    recorder.pause(21'000); // a second pause changes nothing
    recorder.resume(25'000);
    // The u has already been typed, but no newer target has replaced it, so this wrong keystroke
    // is still counted against u.
    recorder.countWrong();
    recorder.showTarget('j');
    recorder.countWrong();
    // From 10,000 to 70,000 is 60,000 ms, less the pause from 20,000 to 25,000, which leaves
    // 55,000. Had the second pause call moved the pause's start, the result would be 56,000.
    const std::optional<FinishedGame> game = recorder.finish(GameEnding::Aborted, 0, 4, 70'000);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->layout, "de");
    EXPECT_EQ(game->shape, KeyboardShape::Iso);
    EXPECT_EQ(game->speed, 750);
    EXPECT_EQ(game->startLevel, 3);
    EXPECT_EQ(game->lastLevel, 4);
    EXPECT_EQ(game->ending, GameEnding::Aborted);
    EXPECT_EQ(game->endedAt, 0) << "the history stamps the time";
    EXPECT_EQ(game->durationMs, 55'000);
    EXPECT_EQ(game->rightKeystrokes, 1u);
    EXPECT_EQ(game->wrongKeystrokes, 3u);
    EXPECT_EQ(game->perCharacter['u' - 32].right, 1u);
    EXPECT_EQ(game->perCharacter['u' - 32].wrong, 1u);
    EXPECT_EQ(game->perCharacter['j' - 32].wrong, 1u);
    EXPECT_EQ(game->perCharacter['x' - 32].wrong, 0u);

    EXPECT_FALSE(recorder.isRecording());
    EXPECT_FALSE(recorder.finish(GameEnding::ProgramEnd, 0, 4, 80'000)) << "a game ends only once";
}

TEST(GameRecorder, GameEndedWhilePausedLeavesTheWholePauseOut)
{
    GameRecorder recorder;
    // The start lies 4,096 ticks before the 32-bit count wraps. The game ends at 9,000 after the
    // wrap, 13,096 ms later, and the pause that is still open takes 10,096 of them, leaving 3,000.
    // Unsigned subtraction keeps these differences right across the wrap.
    recorder.start(QStringLiteral("us"), KeyboardShape::Ansi, 1000, 1, 0xffff'f000); // the tick count wraps during play
    recorder.showTarget('f');
    recorder.countRight();
    recorder.pause(0xffff'f000 + 3'000);
    const std::optional<FinishedGame> game = recorder.finish(GameEnding::NewGame, 5, 1, 9'000);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->durationMs, 3'000);
}

TEST(GameRecorder, GameWithoutKeystrokesIsNotKept)
{
    GameRecorder recorder;
    recorder.start(QStringLiteral("us"), KeyboardShape::Ansi, 1000, 1, 0);
    EXPECT_TRUE(recorder.isRecording());
    // No record comes back, but the recording still ends, so the recorder is ready for the next
    // start.
    EXPECT_FALSE(recorder.finish(GameEnding::GameOver, 0, 1, 7'000));
    EXPECT_FALSE(recorder.isRecording());

    recorder.start(QStringLiteral("us"), KeyboardShape::Ansi, 1000, 1, 0);
    recorder.countWrong(); // typed before the first target still counts as a keystroke
    EXPECT_TRUE(recorder.finish(GameEnding::GameOver, -5, 1, 7'000));
}

// Each target's outcome, and the time from its appearance to its right keystroke less the pauses.
TEST(GameRecorder, TimesEachTargetAndKeepsWhatBecameOfIt)
{
    GameRecorder recorder;
    recorder.start(QStringLiteral("us"), KeyboardShape::Ansi, 1000, 1, 0xffff'fc00); // the tick count wraps during play
    // The times are offsets from a point 768 ticks before the wrap: the first f is typed before
    // it, and the second is shown after it.
    recorder.showTarget('f', 0xffff'fd00);
    recorder.countRight(0xffff'fd00 + 420);    // clean: 420 ms
    recorder.countWrong();                     // after the target was typed: not the target's fault
    recorder.showTarget('f', 0xffff'fd00 + 1000);
    recorder.countWrong();
    recorder.pause(0xffff'fd00 + 1100);
    recorder.resume(0xffff'fd00 + 6100);
    // Shown at offset 1000 and typed at 6700, this target took 5,700 ms, of which the pause from
    // 1100 to 6100 takes away 5,000.
    recorder.countRight(0xffff'fd00 + 6700);  // typed wrong first; 700 ms of play
    recorder.showTarget('j', 0xffff'fd00 + 7000);
    // A new target appearing while the old one is still untyped is what marks the old one as
    // failed; no keystroke is needed for that.
    recorder.showTarget('j', 0xffff'fd00 + 8000); // the first j missed
    recorder.countRight();                        // no time given: the outcome only
    recorder.showTarget(' ', 0xffff'fd00 + 9000); // on the screen when the game ends
    const std::optional<FinishedGame> game = recorder.finish(GameEnding::Aborted, 0, 1, 0xffff'fd00 + 9500);
    ASSERT_TRUE(game);

    const CharacterTally& f = game->perCharacter['f' - historyFirstCode];
    // Only the second f failed, since its wrong keystroke came before the right one. Its time is
    // still counted, so both hits are timed, and the stray keystroke between them shows only in
    // wrong.
    EXPECT_EQ(f.targets, 2u);
    EXPECT_EQ(f.targetsFailed, 1u);
    EXPECT_EQ(f.timedHits, 2u);
    EXPECT_EQ(f.reactionMsTotal, 420u + 700u);
    EXPECT_EQ(f.right, 2u);
    EXPECT_EQ(f.wrong, 2u);
    const CharacterTally& j = game->perCharacter['j' - historyFirstCode];
    EXPECT_EQ(j.targets, 2u);
    EXPECT_EQ(j.targetsFailed, 1u);
    EXPECT_EQ(j.timedHits, 0u);
    EXPECT_EQ(game->perCharacter[0].targets, 0u) << "the last target was cut short, not missed";
}

} // namespace
} // namespace kelvoro::testing
