// Level ends, level changes and the bonus round.
#include "shell/command_routing.h"
#include "tests/game_test_support.h"

#include "core/key_sets.h"

namespace kelvoro::testing {
namespace {

using Levels = GameTest;
using Bonus = GameTest;

// One run of the level-end test: the wrong keystrokes typed first and the state expected after 28
// right ones. The accuracy is the whole percentage, rounded down: 28 of 31 gives 90, 28 of 29
// gives 96, 28 of 32 gives 87.
struct LevelEnd {
    int wrong;
    int16_t accuracy;
    int16_t level;
    uint16_t bonus;
};

// Level 1 holds 7 characters: the level can end at the 28th right keystroke.
TEST_F(Levels, TheTwentyEighthRightKeystrokeEndsTheLevelByAccuracy)
{
    // The rows cover the three outcomes. 90 is enough for the next level, 96 opens a bonus round
    // with the level still at 1, and 87 lets the level go on.
    const LevelEnd cases[] = {{3, 90, 2, 0}, {1, 96, 1, 1}, {4, 87, 1, 0}};
    for (const LevelEnd& c : cases) {
        startGame();
        // '~' is not among the keys of level 1, so it counts as wrong whatever target an earlier
        // case left behind.
        for (int i = 0; i < c.wrong; ++i)
            type('~');
        for (int i = 0; i < 27; ++i) {
            tick();
            typeTarget();
        }
        EXPECT_EQ(state.play.level, 1) << c.wrong << " wrong: not before the 28th";
        tick();
        typeTarget();
        EXPECT_EQ(state.play.level, c.level) << c.wrong << " wrong";
        EXPECT_EQ(state.play.inBonusRound, c.bonus) << c.wrong << " wrong";
        EXPECT_EQ(state.play.keyReceiver, c.bonus ? KeyReceiver::BonusRound : KeyReceiver::Game) << c.wrong << " wrong";
        // The level change clears the counts, so the 90 of the first row can't be read here; only
        // the other two rows still show their accuracy.
        if (c.level == 2) {
            EXPECT_EQ(state.play.accuracy, 0) << "a level change starts the count afresh";
            EXPECT_EQ(state.play.rightCount, 0);
            EXPECT_EQ(state.deck.size, 9);
            EXPECT_EQ(fake.timers.running.at(targetTimer), 1000);
        } else {
            EXPECT_EQ(state.play.accuracy, c.accuracy) << c.wrong << " wrong";
        }
        // Only the bonus round stops the target timer. It runs on both after a level change and
        // when 87 per cent leaves the level unfinished.
        EXPECT_EQ(fake.timers.isRunning(targetTimer), c.level == 2 || c.accuracy < 90) << c.wrong << " wrong";
        // The next GO ends a bonus round left open here.
    }
}

// One speed setting played from level 1 up to the closing message. The pairs in levelTimeout are
// samples, so levels missing from them have no timeout checked.
struct Schedule {
    KeySource keySource;
    int16_t speed;
    std::vector<std::pair<int16_t, int16_t>> levelTimeout; // level reached -> timeout
    int16_t masterAt;                                      // the change to this level brings the message
};

TEST_F(Levels, SpeedScheduleBeyondTheKeySets)
{
    // With predefined sets the timeout first falls at level 19, by 100 a level: 1000 reaches 1000
    // - 9 * 100 = 100 at level 27, and level 28 brings the message. With an own set it falls from
    // level 2 on. A timeout never drops below 100: from 750 the game is at 150 on level 24, and
    // level 25 brings the message instead of 50. A start at 100 or less gets the message at the
    // first change.
    const Schedule schedules[] = {
        {KeySource::PredefinedSets, 1000, {{2, 1000}, {18, 1000}, {19, 900}, {26, 200}, {27, 100}}, 28},
        {KeySource::PredefinedSets, 750, {{18, 750}, {19, 650}, {24, 150}}, 25},
        {KeySource::PredefinedSets, 500, {{18, 500}, {19, 400}, {22, 100}}, 23},
        {KeySource::OwnSet, 1000, {{2, 900}, {5, 600}, {10, 100}}, 11},
        {KeySource::PredefinedSets, 100, {}, 2},
        {KeySource::PredefinedSets, 50, {}, 2},
    };
    for (const Schedule& s : schedules) {
        SCOPED_TRACE(::testing::Message() << "own set " << (s.keySource == KeySource::OwnSet) << " speed " << s.speed);
        state.settings.keySource = s.keySource;
        if (state.settings.keySource == KeySource::OwnSet)
            deckOf("abc");
        state.settings.startLevel = 1;
        // The answer has to be queued before cmUserDefine is routed, and the game started after
        // that, so that it runs at the new speed.
        fake.dialogs.speedAnswers.push_back(QString::number(s.speed));
        routeCommand(*game, cmUserDefine);
        startGame();
        // Boxes from the set-up must not count, since the loop expects none before the last change
        // and exactly one after it.
        fake.dialogs.boxes.clear();
        // The level still rises on the change that brings the message, so the loop ends right
        // after that change.
        while (state.play.level < s.masterAt) {
            advanceLevel();
            for (auto [at, period] : s.levelTimeout)
                if (state.play.level == at) {
                    EXPECT_EQ(state.settings.targetPeriod, period) << "level " << state.play.level;
                    EXPECT_EQ(fake.timers.running.at(targetTimer), period) << "level " << state.play.level;
                }
            // The last change is left out here: it shows the box and stops the timer, which is
            // checked after the loop.
            if (state.play.level < s.masterAt) {
                EXPECT_TRUE(fake.dialogs.boxes.empty()) << "level " << state.play.level;
                EXPECT_TRUE(fake.timers.isRunning(targetTimer)) << "level " << state.play.level;
                // There are 18 predefined key sets; higher levels keep the size of the last one.
                // The own set is always "abc", hence 3.
                const int16_t size = state.settings.keySource == KeySource::PredefinedSets ? int16_t(testing::levelKeys(std::min<int>(state.play.level, 18)).size()) : 3;
                EXPECT_EQ(state.deck.size, size) << "level " << state.play.level;
            }
        }
        ASSERT_EQ(fake.dialogs.boxes.size(), 1u);
        EXPECT_EQ(fake.dialogs.boxes[0].text, QStringLiteral("Now, you are the typing master!"));
        EXPECT_EQ(fake.dialogs.boxes[0].caption, QStringLiteral("My Good!"));
        // The message stops the target timer but does not end the game: it still counts as running
        // and not as over.
        EXPECT_FALSE(fake.timers.isRunning(targetTimer));
        EXPECT_TRUE(state.play.running);
        EXPECT_FALSE(state.play.over);
        // This holds for the rows that start at 100 or 50 too: their level is only 2 when the
        // message comes, yet the deck has the size of level 18's set.
        if (state.settings.keySource == KeySource::PredefinedSets) {
            EXPECT_EQ(state.deck.size, int16_t(testing::levelKeys(18, LayoutId::UsQwerty).size())) << "the key set of level 18";
        }
        state.settings.keySource = KeySource::PredefinedSets;
    }
}

TEST_F(Levels, ALevelChangeShowsTheNewLevelAndResetsTheCounts)
{
    startGame();
    // Values other than zero are planted by hand, so that a count the level change failed to clear
    // would show up. The score must survive it.
    state.play.score = 120;
    state.play.rightCount = 30;
    state.play.wrongCount = 2;
    state.play.accuracy = 93;
    advanceLevel();
    EXPECT_EQ(state.play.level, 2);
    EXPECT_EQ(state.play.shownScore, 120);
    // None of the three is expected to be negative, so one sum of zero stands for three cleared
    // counts.
    EXPECT_EQ(state.play.rightCount + state.play.wrongCount + state.play.accuracy, 0);
    EXPECT_EQ(state.deck.cardsLeft, 9);
    EXPECT_TRUE(showsFigure(levelAnchor.x(), levelAnchor.y(), QStringLiteral("    2")));
}

TEST_F(Levels, TheFanfaresPlayOnlyWithTheSoundOn)
{
    const std::vector<Tone> levelFanfare{{38, 8}, {38, 16}, {42, 16}, {45, 8}, {42, 16}, {45, 4}};
    const std::vector<Tone> bonusFanfare{{50, 8}, {45, 16}, {42, 16}, {38, 8}, {50, 8}, {45, 4}};
    for (bool sound : {true, false}) {
        startGame();
        state.settings.soundOn = sound;
        // Clearing after the start leaves just the two fanfares in the list, in the order of the
        // calls below: level first, bonus second.
        tones.phrases.clear();
        advanceLevel();
        startBonusRound();
        ASSERT_EQ(tones.phrases.size(), sound ? 2u : 0u) << "sound " << sound;
        if (sound) {
            EXPECT_EQ(tones.phrases[0].tones, levelFanfare);
            EXPECT_EQ(tones.phrases[1].tones, bonusFanfare);
        }
    }
}

// Plays the current level to a bonus round: four right keystrokes per card of the deck, none wrong.
void reachBonus(GameSession& game, const GameState& state)
{
    // Read once, before the loop: the last keystroke opens the bonus round, which sets deck.size
    // to 33, so a limit worked out anew each time would keep typing into the round. Level 1 needs
    // 4 * 7 = 28.
    const int needed = 4 * state.deck.size;
    for (int i = 0; i < needed; ++i) {
        // Each keystroke needs a tick of its own, because a right keystroke closes the target and
        // a second one would be wrong and lower the accuracy.
        game.tick(targetTimer);
        game.typeKey(state.play.target);
    }
}

TEST_F(Bonus, StartsWithTheLineFromTheKeySetAndTheClockStopped)
{
    startGame();
    reachBonus(*game, state);
    ASSERT_TRUE(state.play.inBonusRound);
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::BonusRound);
    EXPECT_EQ(state.play.bonusPosition, 0);
    EXPECT_EQ(state.deck.size, 33);
    // The round puts its line of 33 characters into the deck, so the level's own 7 keys are kept
    // in deck.saved meanwhile.
    EXPECT_EQ(state.deck.savedSize, 7);
    EXPECT_FALSE(fake.timers.isRunning(targetTimer));
    EXPECT_FALSE(fake.timers.isRunning(bonusTimer));
    const std::string levelOne = "rfvujm ";
    for (int i = 0; i < 33; ++i)
        EXPECT_NE(levelOne.find(static_cast<char>(state.deck.cards[i])), std::string::npos) << i;
    std::string saved(state.deck.saved, state.deck.saved + 7);
    // The order of the saved keys is not fixed, so they are compared sorted; the space sorts
    // first.
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(saved, " fjmruv");

    // Band, instruction, label and clock as the table places them.
    EXPECT_EQ(pixel(16, 118), 0u);
    EXPECT_EQ(pixel(630, 187), 0u);
    EXPECT_EQ(pixel(431, 409), 0u);
    // qRgb fills in the alpha byte; the mask takes it off, leaving plain colour values in which
    // black is 0.
    const QRgb cyan = qRgb(0, 255, 255) & 0xffffff, red = qRgb(255, 0, 0) & 0xffffff,
               green = qRgb(0, 255, 0) & 0xffffff;
    EXPECT_GT(countColour(QRect(16, 130, 600, 24), cyan) + (state.deck.cards[0] == ' ' ? 1 : 0), 20);
    EXPECT_GT(countColour(QRect(18, 148, 16, 24), red), 2) << "the marker under character 0";
    EXPECT_GT(countColour(QRect(100, 165, 400, 22), red), 50) << "the instruction";
    EXPECT_GT(countColour(QRect(435, 412, 50, 24), green), 10) << "Time:";
    EXPECT_TRUE(fieldShows(QStringLiteral("30.0")));

    // Waiting costs nothing; wrong keystrokes restart the clock until the first character is right.
    const uint16_t wrongKey = state.deck.cards[0] == '~' ? '!' : '~';
    type(wrongKey);
    EXPECT_TRUE(fake.timers.isRunning(bonusTimer));
    // A step every 100 ms and a clock of 300 steps make the 30 seconds shown.
    EXPECT_EQ(fake.timers.running.at(bonusTimer), 100);
    game->tick(bonusTimer);
    EXPECT_EQ(state.play.bonusClock, 299);
    // The second wrong key puts the clock back from 299 to 300, so time lost before the first
    // right character is given back.
    type(wrongKey);
    EXPECT_EQ(state.play.bonusClock, 300);
    EXPECT_EQ(state.play.bonusPosition, 0);
    type(state.deck.cards[0]);
    EXPECT_EQ(state.play.bonusPosition, 1);
    // Two wrong keys and the first right one have each started the timer, which makes three.
    EXPECT_EQ(fake.timers.starts.at(bonusTimer), 3);
    type(wrongKey);
    EXPECT_EQ(state.play.bonusPosition, 1);
    EXPECT_EQ(fake.timers.starts.at(bonusTimer), 3) << "the clock runs on after the first right character";
}

// The clock's value when the last character is typed, and what the round then adds to the score.
struct Points {
    int16_t left;
    int32_t points;
};

TEST_F(Bonus, PointsForTheTimeLeft)
{
    // Every full 20 steps left are worth 5 points: 299 / 20 gives 14, so 70, while 19 / 20 gives
    // 0. The rows sit on both sides of such borders.
    const Points table[] = {{300, 75}, {299, 70}, {280, 70}, {219, 50}, {200, 50}, {123, 30},
                            {39, 5},   {20, 5},   {19, 0},   {0, 0}};
    for (const Points& p : table) {
        state.settings.startLevel = 1;
        startGame();
        reachBonus(*game, state);
        ASSERT_TRUE(state.play.inBonusRound);
        const int32_t before = state.play.score;
        // All but the last character are typed without a tick, so the clock still stands at 300
        // and the ticks below can set it exactly.
        for (int i = 0; i < 32; ++i)
            type(state.deck.cards[i]);
        // For the row with 0 left this makes 300 ticks, which leaves the round open; one more
        // would end it before the last character.
        for (int i = 0; i < 300 - p.left; ++i)
            game->tick(bonusTimer);
        ASSERT_EQ(state.play.bonusClock, p.left);
        // Only the pauses caused by the last keystroke are to be counted.
        clock.sleeps.clear();
        type(state.deck.cards[32]);
        EXPECT_EQ(state.play.score - before, p.points) << p.left << " tenths left";
        EXPECT_EQ(state.play.shownScore, state.play.score);
        EXPECT_FALSE(state.play.inBonusRound);
        EXPECT_EQ(state.play.keyReceiver, KeyReceiver::Game);
        EXPECT_EQ(state.play.level, 2);
        EXPECT_FALSE(fake.timers.isRunning(bonusTimer));
        EXPECT_TRUE(fake.timers.isRunning(targetTimer));
        // One pause for each 5 points and one more: 75 points take 16, and 0 points still take 1.
        EXPECT_EQ(clock.sleeps.size(), static_cast<size_t>(p.points / 5 + 1)) << "the count-up, 100 ms a step";
    }
}

TEST_F(Bonus, TheClockTimeline)
{
    startGame();
    reachBonus(*game, state);
    // The clock stands still until a key is typed, so the first right character sets it going.
    type(state.deck.cards[0]);
    const int32_t before = state.play.score;
    auto clockShows = [&](const char* text) { return fieldShows(QString::fromLatin1(text)); };
    game->tick(bonusTimer);
    EXPECT_TRUE(clockShows("30"));
    EXPECT_EQ(state.play.bonusClock, 299);
    // The figure matches the value before the step divided by 10: 300 gives 30, 299 down to 290
    // give 29 over these ten steps, and 289 gives 28.
    for (int step = 2; step <= 11; ++step) {
        game->tick(bonusTimer);
        EXPECT_TRUE(clockShows("29")) << "step " << step;
    }
    game->tick(bonusTimer);
    EXPECT_TRUE(clockShows("28"));
    while (state.play.bonusClock > 0)
        game->tick(bonusTimer);
    EXPECT_TRUE(clockShows(" 0")) << "the 300th step";
    // A clock at 0 does not end the round yet; the player still has until the next step.
    EXPECT_TRUE(state.play.inBonusRound);
    game->tick(bonusTimer); // the 301st ends the round
    EXPECT_TRUE(clockShows(" 0"));
    EXPECT_EQ(state.play.bonusClock, -1);
    EXPECT_FALSE(state.play.inBonusRound);
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::Game);
    EXPECT_EQ(state.play.level, 2);
    // Running out of time costs nothing and brings no points, and the level change follows all the
    // same.
    EXPECT_EQ(state.play.score, before);
    EXPECT_FALSE(fake.timers.isRunning(bonusTimer));
    EXPECT_TRUE(fake.timers.isRunning(targetTimer));
}

TEST_F(Bonus, TypedCharactersTurnBlackAndTheMarkerMovesOn)
{
    startGame();
    // Replacing the deck after the start cuts the level to one card, so reachBonus needs only 4
    // keystrokes.
    deckOf("f");
    reachBonus(*game, state); // 4 right keystrokes on a one-character set
    ASSERT_TRUE(state.play.inBonusRound);
    for (int i = 0; i < 33; ++i)
        ASSERT_EQ(state.deck.cards[i], 'f') << "one character makes a line of 33 equal ones";
    const QRgb cyan = qRgb(0, 255, 255) & 0xffffff, red = qRgb(255, 0, 0) & 0xffffff;
    // Characters are centred 18 pixels apart, the first at x 26 and the second at 44. Each
    // rectangle is one such cell wide, so neighbours don't overlap.
    const QRect first(26 - 9, 130, 18, 24), second(44 - 9, 130, 18, 24);
    const QRect mark0(26 - 9, 148, 18, 24), mark1(44 - 9, 148, 18, 24);
    EXPECT_GT(countColour(first, cyan), 3);
    type('f');
    EXPECT_EQ(countColour(first, cyan), 0);
    EXPECT_GT(countColour(second, cyan), 3);
    EXPECT_EQ(countColour(mark0, red), 0);
    EXPECT_GT(countColour(mark1, red), 2);
}

TEST_F(Bonus, AfterABonusRoundTheOwnKeySetComesBack)
{
    state.settings.keySource = KeySource::OwnSet;
    deckOf("xyz");
    startGame();
    reachBonus(*game, state);
    ASSERT_TRUE(state.play.inBonusRound);
    // The 33rd keystroke ends the round and brings the own keys back into the deck, so the cards
    // are read one by one as they are typed.
    for (int i = 0; i < 33; ++i)
        type(state.deck.cards[i]);
    EXPECT_FALSE(state.play.inBonusRound);
    EXPECT_EQ(state.play.level, 2);
    // With an own set the first level change already shortens the timeout, from 1000 to 900.
    EXPECT_EQ(state.settings.targetPeriod, 900);
    // This has to stop the test on failure, since three cards are read from the deck below.
    ASSERT_EQ(state.deck.size, 3);
    EXPECT_EQ(state.deck.cardsLeft, 3);
    std::string deck(state.deck.cards, state.deck.cards + 3);
    std::sort(deck.begin(), deck.end());
    EXPECT_EQ(deck, "xyz");
}

// The high-score list takes the keyboard from a bonus round: the round ends as a LEVEL command
// ends it, the game goes on at the next level, and the player's own set survives the round.
TEST_F(Bonus, TheHighScoreListEndsTheRoundAndTheOwnKeySetSurvives)
{
    struct Case {
        const char* what;
        bool clockStarted;
        uint16_t command;
    };
    const Case cases[] = {
        {"List before the first keystroke", false, cmHighScores},
        {"List with the clock running", true, cmHighScores},
        {"Reset before the first keystroke", false, cmResetHighScores},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The set is entered through the keyboard as a player would do it: 'a' and 's', closed by
        // code 13. Two cards make the level 8 keystrokes long.
        routeCommand(*game, cmUserKey);
        type('a');
        type('s');
        type(13);
        startGame();
        reachBonus(*game, state);
        ASSERT_TRUE(state.play.inBonusRound);
        // The first right character starts the clock, so the command meets a round whose timer is
        // running.
        if (c.clockStarted)
            type(state.deck.cards[0]);

        routeCommand(*game, c.command);
        EXPECT_FALSE(state.play.inBonusRound);
        EXPECT_EQ(state.play.level, 2) << "the level change follows as when the clock runs out";
        EXPECT_FALSE(fake.timers.isRunning(bonusTimer));
        EXPECT_TRUE(fake.timers.isRunning(targetTimer)) << "the game goes on behind the list";
        EXPECT_EQ(state.play.keyReceiver, KeyReceiver::HighScoreList);

        type('x'); // leaves the list
        EXPECT_EQ(state.play.keyReceiver, KeyReceiver::Game);
        // The level change leaves no open target to type, so a tick has to bring one before a
        // keystroke can be right.
        tick();
        const int32_t before = state.play.score;
        typeTarget();
        EXPECT_EQ(state.play.score, before + 5) << "keys are judged by the game again";

        // A new game deals the two characters in passes of two, so its first level ends after
        // 4 x 2 right keystrokes.
        startGame();
        std::string dealt;
        // Stopping when the round opens keeps a level that ends too early from typing on; dealt is
        // then shorter than 8 and the size check reports it.
        for (int i = 0; i < 8 && !state.play.inBonusRound; ++i) {
            tick();
            dealt += static_cast<char>(state.play.target);
            typeTarget();
        }
        EXPECT_EQ(dealt.size(), 8u);
        EXPECT_TRUE(state.play.inBonusRound) << "the level ended after 8 right keystrokes";
        // Each pair must hold both keys once, which shows that the deck is dealt out completely
        // before a key comes again. The bound copes with a dealt string that came out short.
        for (size_t i = 0; i + 1 < dealt.size(); i += 2) {
            std::string pass = dealt.substr(i, 2);
            std::sort(pass.begin(), pass.end());
            EXPECT_EQ(pass, "as") << "dealt " << dealt;
        }
        click(goButton); // ends the round before the next case
    }
}

TEST_F(Bonus, TheEndRedrawsTheGameScreenWithTheBar)
{
    ASSERT_TRUE(artLoaded()) << "needs the pictures";
    startGame();
    reachBonus(*game, state);
    // The bar ends at 610 - 100 * timeGauge, so 3 puts its end at x 310: column 309 is black and
    // the background starts at 310.
    state.play.timeGauge = 3;
    for (int i = 0; i < 33; ++i)
        type(state.deck.cards[i]);
    expectBackground(QRect(310, 117, 300, 70));
    EXPECT_EQ(pixel(309, 150), 0u);
    // Below the bar the background must be back too, as the round's band reached across this part
    // of the screen.
    expectBackground(QRect(100, 188, 300, 100));
}

} // namespace
} // namespace kelvoro::testing
