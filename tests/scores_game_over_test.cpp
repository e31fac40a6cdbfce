// The game-over screen with and without a new high score.
#include "core/game_state.h"
#include "core/high_score_table.h"
#include "core/command_ids.h"
#include "core/high_scores.h"
#include "screens/effect_runner.h"
#include "shell/command_routing.h"
#include "tests/scores_support.h"
#include "tests/support/game_fixture.h"

#include <functional>
#include <string>

namespace kelvoro::testing {
namespace {

// qRgb sets the alpha byte to 255 and the mask clears it, so the constant is a plain 24-bit
// colour.
const QRgb scenery = qRgb(20, 90, 60) & RGB_MASK;

// The two bands share no row: this one ends at y = 246 and the key prompt starts at y = 250. Red
// counted here and yellow counted there therefore come from separate texts.
const QRect gameOverBand(140, 200, 360, 47);
const QRect pressAnyKeyBand(140, 250, 360, 24);
const QRect namePromptBand(190, 360, 260, 24);

// A clock that lets a test look at the screen while the game pauses.
class WatchedClock : public FakeClock {
public:
    void sleep(uint32_t ms) override
    {
        // The hook runs before the base class takes the sleep, so it sees the picture exactly as
        // the player would during the pause. Calling an empty std::function would throw, so tests
        // that set no hook need the check.
        if (onSleep)
            onSleep();
        FakeClock::sleep(ms);
    }
    std::function<void()> onSleep;
};

class GameOver : public GameFixture {
protected:
    GameOver()
    {
        setUpWindow();
        *window->art().background = QImage(640, 450, QImage::Format_RGB32);
        // A new QImage holds undefined pixels. Filling it with one known colour lets a test prove
        // that an area shows nothing but background.
        window->art().background->fill(scenery);
        platform().clock = &clock;
        fake.dialogs.boxes.clear();
    }

    // A game at level 3 with 87 % that has reached `finalScore` and is then left alone: the ticks
    // run the bar out and end it.
    void endGame(int32_t finalScore)
    {
        game->click(QPoint(30, 313)); // GO
        ASSERT_TRUE(state.play.running);
        state.play.score = finalScore;
        state.play.level = 3;
        state.play.accuracy = 87;
        // Cleared after the start, so what the list holds later are the pauses made while the game
        // ended.
        clock.sleeps.clear(); // the countdown's
        // Ten ticks are the limit, so a bar that never runs out makes the next assertion fail
        // instead of hanging the test.
        for (int ticks = 0; ticks < 10 && !state.play.over; ++ticks)
            game->tick(targetTimer);
        ASSERT_TRUE(state.play.over) << "the bar never ran out";
    }

    int count(const QRect& area, QRgb colour) const { return countPixels(window->picture(), area, colour); }

    WatchedClock clock;
};

TEST_F(GameOver, ScoreThatDoesNotBeatPlaceTenAsksForAKeyAtOnce)
{
    // Place ten holds 10, so the first score only equals it and the second lies below it; neither
    // enters. The second round also shows that a new game can start once the list has been closed.
    for (int32_t finalScore : {10, -40}) {
        SCOPED_TRACE(finalScore);
        endGame(finalScore);
        EXPECT_TRUE(clock.sleeps.empty());
        EXPECT_EQ(state.play.keyReceiver, KeyReceiver::HighScoreList);
        EXPECT_FALSE(state.play.awaitingName);
        EXPECT_TRUE(fake.timers.running.empty());
        EXPECT_EQ(state.table.scores[9], 10);
        EXPECT_EQ(pixel(60, 150), black); // the bar area
        EXPECT_EQ(pixel(122, 102), blue);
        EXPECT_EQ(pixel(130, 110), black);
        EXPECT_GT(count(QRect(140, 150, 360, 24), green), 100);
        EXPECT_GT(count(gameOverBand, red), 200);
        EXPECT_GT(count(pressAnyKeyBand, yellow), 100);
        EXPECT_GT(count(QRect(530, 413, 62, 24), green), 20); // 87%

        perform(typeInHighScores(state, ' '));
        EXPECT_EQ(state.play.keyReceiver, KeyReceiver::Game);
        // 400 x 250 is every pixel of the area, so one leftover pixel of the list is enough to
        // fail.
        EXPECT_EQ(count(QRect(120, 100, 400, 250), scenery), 400 * 250);
    }
}

TEST_F(GameOver, NewHighScorePausesThenAsksForTheName)
{
    int pausedRed = 0, pausedYellow = 0;
    // The hook holds references to this function's locals, so it may run only while the test body
    // does.
    clock.onSleep = [&] {
        pausedRed = count(gameOverBand, red);
        pausedYellow = count(pressAnyKeyBand, yellow);
    };
    endGame(95);
    EXPECT_EQ(clock.sleeps, std::vector<uint32_t>{3000});
    EXPECT_GT(pausedRed, 200);
    // No yellow yet: a prompt for a key must not stand there while the game is still pausing.
    EXPECT_EQ(pausedYellow, 0);

    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::HighScoreList);
    EXPECT_TRUE(state.play.awaitingName);
    // The default scores fall from 100 to 10 in steps of ten, so 95 lands between 100 and 90, at
    // index 1.
    EXPECT_EQ(state.table.scores[1], 95);
    EXPECT_STREQ(state.table.holders[1], "");
    EXPECT_EQ(state.nameEntry.place, 1);
    EXPECT_EQ(state.nameEntry.length, 0);
    EXPECT_EQ(fake.timers.running, (std::map<uint16_t, int16_t>{{4, 500}}));
    EXPECT_GT(count(namePromptBand, green), 100);

    for (char c : std::string("Bob\r"))
        perform(typeInHighScores(state, uint16_t(c)));
    EXPECT_STREQ(state.table.holders[1], "Bob");
    EXPECT_FALSE(state.play.awaitingName);
    EXPECT_EQ(recordBytes().mid(94 + 11, 11), QByteArray("Bob").leftJustified(11, '\0'));

    // Enter has ended the name, so this key closes the list and must not be added to "Bob".
    perform(typeInHighScores(state, 'z'));
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::Game);
    EXPECT_STREQ(state.table.holders[1], "Bob");
}

TEST_F(GameOver, AfterResetAnyPositiveScoreQualifies)
{
    routeCommand(*game, cmResetHighScores);
    // After the reset place ten holds 0, and a score of 0 only equals it.
    endGame(0);
    EXPECT_FALSE(state.play.awaitingName);
    EXPECT_TRUE(clock.sleeps.empty());
    perform(typeInHighScores(state, ' '));

    endGame(5);
    EXPECT_TRUE(state.play.awaitingName);
    EXPECT_EQ(state.table.scores[0], 5);
    EXPECT_EQ(state.table.scores[1], 0);
    EXPECT_EQ(state.nameEntry.place, 0);
}

} // namespace
} // namespace kelvoro::testing
