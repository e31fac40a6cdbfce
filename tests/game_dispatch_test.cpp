// The buttons, the character routing and the game start with its countdown.
#include "core/high_score_table.h"
#include "core/high_scores.h"
#include "core/record_keeping.h"
#include "screens/effect_runner.h"
#include "shell/command_routing.h"
#include "tests/game_test_support.h"

#include <QFile>

namespace kelvoro::testing {
namespace {

using Buttons = GameTest;

// A click position for the GO test, with starts telling whether the game must be running and the
// target timer set after it.
struct Press {
    QPoint at;
    bool starts;
};

// Borders are outside: only strictly inner points act.
TEST_F(Buttons, GoActsOnlyStrictlyInsideItsBlock)
{
    // The first four points lie on the edges of the block, at x 8 and 60 and at y 303 and 324. The
    // last two are one pixel inside opposite corners, so the range that acts is x 9 to 59 and y
    // 304 to 323.
    const Press presses[] = {
        {{8, 313}, false}, {{60, 313}, false}, {{30, 303}, false}, {{30, 324}, false},
        {{9, 304}, true},  {{59, 323}, true},
    };
    for (const Press& press : presses) {
        // Each press begins with no game and no timers. Without this reset the game started at (9,
        // 304) would still be running at (59, 323), and the last press would pass even if it did
        // nothing.
        state.play.running = false;
        state.play.over = true;
        fake.timers.running.clear();
        click(press.at);
        EXPECT_EQ(state.play.running, press.starts ? 1 : 0) << press.at.x() << "," << press.at.y();
        EXPECT_EQ(fake.timers.isRunning(targetTimer), press.starts) << press.at.x() << "," << press.at.y();
    }
}

TEST_F(Buttons, AbortAndPauseActOnlyStrictlyInsideTheirBlocks)
{
    // Both buttons need a game to act on, so one is started before the borders are tried: x 7 and
    // 59, y 335 and 355 for ABORT, x 8 and 60, y 367 and 387 for PAUSE.
    startGame();
    for (QPoint border : {QPoint(7, 345), QPoint(59, 345), QPoint(30, 335), QPoint(30, 355)}) {
        click(border);
        EXPECT_TRUE(state.play.running) << border.x() << "," << border.y();
    }
    for (QPoint border : {QPoint(8, 377), QPoint(60, 377), QPoint(30, 367), QPoint(30, 387)}) {
        click(border);
        EXPECT_FALSE(state.play.paused) << border.x() << "," << border.y();
    }
    // The first pixel inside each block, one right of and one below its top left corner. PAUSE has
    // to come first, because once ABORT has ended the game a click on PAUSE changes nothing.
    click(9, 368);
    EXPECT_TRUE(state.play.paused);
    click(8, 336);
    EXPECT_FALSE(state.play.running);
}

TEST_F(Buttons, APressOnABorderOnlyRedrawsTheControlPanel)
{
    ASSERT_TRUE(artLoaded()) << "needs the pictures";
    // The flags are set by hand and nothing is drawn for them, so the pressed pictures can only
    // come from the click. It falls on GO's left border, x 8, and must redraw the panel from the
    // flags without starting a game; the empty list of waits shows that no countdown ran.
    state.play.running = true;
    state.play.paused = true;
    click(8, 313);
    EXPECT_EQ(region(QRect(8, 303, window->art().go[1]->width(), window->art().go[1]->height())), *window->art().go[1]);
    EXPECT_EQ(region(QRect(8, 367, window->art().pause[1]->width(), window->art().pause[1]->height())), *window->art().pause[1]);
    EXPECT_TRUE(clock.sleeps.empty());
}

TEST_F(Buttons, GoRunsTheCountdownAndStartsTimerOneWithTheSpeed)
{
    // Level and speed are chosen before GO, which takes both over: the start level becomes the
    // level in play and the period of cmFast, 750, goes to the target timer.
    state.settings.startLevel = 3;
    routeCommand(*game, cmFast);
    startGame();
    EXPECT_TRUE(state.play.running);
    EXPECT_FALSE(state.play.over);
    EXPECT_FALSE(state.play.paused);
    EXPECT_FALSE(state.play.aborted);
    EXPECT_EQ(state.play.level, 3);
    EXPECT_EQ(state.play.timeGauge, 6);
    EXPECT_EQ(state.play.score, 0);
    EXPECT_EQ(state.play.colourPhase, 1);
    EXPECT_EQ(state.deck.size, 9); // "fjedcik, "
    EXPECT_EQ(state.deck.cardsLeft, 9);
    // Reading with at() throws when the timer is missing, where operator[] would quietly add an
    // entry of 0.
    EXPECT_EQ(fake.timers.running.at(targetTimer), 750);
    EXPECT_EQ(clock.sleeps, (std::vector<uint32_t>{1000, 1000, 1000}));
}

TEST_F(Buttons, TheLevelFigureShowsTheStartLevelPaddedToFiveCharacters)
{
    state.settings.startLevel = 3;
    startGame();
    EXPECT_TRUE(showsFigure(levelAnchor.x(), levelAnchor.y(), QStringLiteral("    3")));
}

TEST_F(Buttons, TheCountdownLampsTurnGreenOneSecondApart)
{
    const QPoint lamps[] = {{240, 270}, {320, 270}, {400, 270}};
    // qRgb sets the alpha byte to 255, so red comes as 0xffff0000; the mask leaves 0x00ff0000, the
    // form in which pixel() is compared here.
    const QRgb red = qRgb(255, 0, 0) & 0xffffff, green = qRgb(0, 255, 0) & 0xffffff;
    std::vector<std::vector<QRgb>> seen;
    std::vector<uint32_t> when;
    // The hook runs at the start of each wait, before the clock moves on, so the times seen are
    // start, start + 1000 and start + 2000. Each sample shows the lamps as they stand during that
    // second; whatever is drawn after the third wait is not sampled.
    clock.onSleep = [&](uint32_t) {
        when.push_back(clock.now);
        std::vector<QRgb> colours;
        for (QPoint lamp : lamps)
            colours.push_back(pixel(lamp.x(), lamp.y()));
        seen.push_back(colours);
    };
    state.settings.soundOn = false;
    const uint32_t start = clock.now;
    startGame();
    EXPECT_TRUE(tones.phrases.empty());
    EXPECT_EQ(tones.preparations, 0); // a silent game needs no sound library
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(when, (std::vector<uint32_t>{start, start + 1000, start + 2000}));
    EXPECT_EQ(seen[0], (std::vector<QRgb>{red, red, red}));
    EXPECT_EQ(seen[1], (std::vector<QRgb>{green, red, red}));
    EXPECT_EQ(seen[2], (std::vector<QRgb>{green, green, red}));
}

TEST_F(Buttons, WithTheSoundOnEachLampBeepsBeforeTheNextSecond)
{
    std::vector<size_t> heard;
    std::vector<int> prepared;
    // Counts what has been played when each wait begins. The first wait has heard nothing and the
    // third has heard two phrases, so the third phrase can only come after the last wait.
    clock.onSleep = [&](uint32_t) {
        heard.push_back(tones.phrases.size());
        prepared.push_back(tones.preparations);
    };
    startGame();
    EXPECT_EQ(heard, (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(prepared, (std::vector<int>{1, 1, 1})); // the library opens before the first lamp
    ASSERT_EQ(tones.phrases.size(), 3u);
    EXPECT_EQ(tones.phrases[0].tones, (std::vector<Tone>{{38, 8}}));
    EXPECT_EQ(tones.phrases[1].tones, (std::vector<Tone>{{38, 8}}));
    EXPECT_EQ(tones.phrases[2].tones, (std::vector<Tone>{{50, 4}}));
}

TEST_F(Buttons, TheCountdownPanelIsDrawnAndThenRemoved)
{
    std::vector<QRgb> panel;
    clock.onSleep = [&](uint32_t) {
        // Only the first wait fills the list, so the colours are those of the panel as it first
        // appears.
        if (panel.empty())
            panel = {pixel(109, 200), pixel(115, 200), pixel(200, 120), pixel(214, 270), pixel(218, 270)};
    };
    startGame();
    EXPECT_EQ(panel, (std::vector<QRgb>{qRgb(160, 160, 160) & 0xffffff, qRgb(128, 128, 128) & 0xffffff, 0u,
                                        qRgb(128, 128, 128) & 0xffffff, qRgb(160, 160, 160) & 0xffffff}));
    ASSERT_TRUE(artLoaded()) << "needs the pictures";
    // The second rectangle lies wholly within the first, so the area compared is x 120 to 519 and
    // y 200 to 299. The lamp pixel checked next is in it too.
    expectBackground(QRect(108, 88, 424, 264).intersected(QRect(120, 200, 400, 100)));
    EXPECT_EQ(pixel(240, 270), window->art().background->pixel(240, 270) & 0xffffff);
}

TEST_F(Buttons, AbortShowsThePressedPictureForHalfASecondThenTheBackground)
{
    startGame();
    // Drops the three waits of the countdown, so that the list checked below holds the wait of
    // ABORT alone.
    clock.sleeps.clear();
    QImage shown;
    // The pressed button is gone again when click() returns, so the screen is taken during the
    // wait, as a copy that later drawing cannot change.
    clock.onSleep = [&](uint32_t) { shown = window->picture().copy(); };
    click(abortButton);
    EXPECT_FALSE(state.play.running);
    EXPECT_TRUE(state.play.aborted);
    EXPECT_FALSE(state.play.over);
    EXPECT_FALSE(fake.timers.isRunning(targetTimer));
    EXPECT_EQ(clock.sleeps, (std::vector<uint32_t>{500}));
    ASSERT_TRUE(artLoaded()) << "needs the pictures";
    const QImage& pressed = *window->art().abort[1];
    EXPECT_EQ(region(shown, QRect(7, 335, pressed.width(), pressed.height())), pressed);
    expectBackground(QRect(100, 100, 400, 200));
}

TEST_F(Buttons, AbortWhilePausedKeepsThePressedPauseButton)
{
    // ABORT ends the game but leaves the paused flag set, so paused alone does not mean that a
    // game is in progress. Code that reads it must look at running as well.
    startGame();
    click(pauseButton);
    click(abortButton);
    EXPECT_FALSE(state.play.running);
    EXPECT_TRUE(state.play.paused);
    EXPECT_FALSE(fake.timers.isRunning(targetTimer));
    type('r');
    EXPECT_EQ(state.play.wrongCount + state.play.rightCount, 0) << "no game, no judging";
    ASSERT_TRUE(artLoaded()) << "needs the pictures";
    const QImage& pressed = *window->art().pause[1];
    EXPECT_EQ(region(QRect(8, 367, pressed.width(), pressed.height())), pressed);
}

TEST_F(Buttons, PauseTwiceResumesWithTheSpeedChosenMeanwhile)
{
    startGame();
    click(pauseButton);
    EXPECT_TRUE(state.play.paused);
    EXPECT_FALSE(fake.timers.isRunning(targetTimer));
    // Changed while the timer is stopped. Resuming must read the period from the settings again
    // and not go back to the one the game started with.
    state.settings.targetPeriod = 500;
    click(pauseButton);
    EXPECT_FALSE(state.play.paused);
    EXPECT_EQ(fake.timers.running.at(targetTimer), 500);
}

TEST_F(Buttons, PauseWithoutAGameChangesNothing)
{
    click(pauseButton);
    EXPECT_FALSE(state.play.paused);
    EXPECT_TRUE(fake.timers.running.empty());
}

TEST_F(Buttons, PauseAndAbortDoNothingInABonusRound)
{
    startGame();
    tick();
    startBonusRound();
    ASSERT_TRUE(state.play.inBonusRound);
    // Forgets the waits of the countdown, so that the half second for which ABORT shows its
    // pressed picture would be noticed.
    clock.sleeps.clear();
    click(pauseButton);
    click(abortButton);
    EXPECT_FALSE(state.play.paused);
    EXPECT_TRUE(state.play.running);
    EXPECT_FALSE(state.play.aborted);
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::BonusRound);
    EXPECT_TRUE(clock.sleeps.empty());
}

TEST_F(Buttons, GoInABonusRoundEndsItBeforeTheNewGame)
{
    // A set of three keys makes the new deck easy to check in full.
    state.settings.keySource = KeySource::OwnSet;
    deckOf("xyz");
    startGame();
    tick();
    startBonusRound();
    type(state.deck.cards[0]);
    // Makes sure the bonus timer really runs before GO, or finding it stopped afterwards would
    // prove nothing.
    ASSERT_TRUE(fake.timers.isRunning(bonusTimer));
    startGame();
    EXPECT_FALSE(state.play.inBonusRound);
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::Game);
    EXPECT_FALSE(fake.timers.isRunning(bonusTimer));
    EXPECT_TRUE(fake.timers.isRunning(targetTimer));
    ASSERT_EQ(state.deck.size, 3);
    // Sorted because the order of the cards does not matter here: x, y and z must each be there
    // once, with none of them used up by the bonus round.
    std::string deck(state.deck.cards, state.deck.cards + 3);
    std::sort(deck.begin(), deck.end());
    EXPECT_EQ(deck, "xyz");
    EXPECT_EQ(state.deck.cardsLeft, 3);
}

TEST_F(Buttons, GoDuringTheOwnKeySetEntryClosesItAndPlaysTheTypedKeys)
{
    // No Enter follows the two keys, so the entry is still open when GO is pressed. GO has to
    // close it before it builds the deck, which then holds just q and w.
    routeCommand(*game, cmUserKey);
    type('q');
    type('w');
    startGame();
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::Game);
    EXPECT_EQ(state.settings.keySource, KeySource::OwnSet);
    EXPECT_EQ(state.deck.size, 2);
    tick();
    EXPECT_TRUE(state.play.target == U'q' || state.play.target == U'w');
}

TEST_F(Buttons, GoDuringTheNameEntryKeepsTheNewHighScore)
{
    state.play.score = 500;
    // The name entry is set up by hand: a score of 500 and the flag have to be in place before
    // enterQualifyingScore opens the entry.
    state.play.awaitingName = true; // as the game over that found the record
    perform(enterQualifyingScore(state));
    type('K');
    ASSERT_TRUE(fake.timers.isRunning(blinkTimer));
    startGame();
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::Game);
    EXPECT_FALSE(state.play.awaitingName);
    EXPECT_FALSE(fake.timers.isRunning(blinkTimer));
    // The single letter typed so far is kept as the name, and the record file is written although
    // Enter was never pressed.
    EXPECT_STREQ(state.table.holders[0], "K");
    EXPECT_TRUE(QFile::exists(QStringLiteral("kelvoro.rec")));
}

TEST_F(Buttons, ExitBeepsStopsTheGameAndEndsTheProgram)
{
    startGame();
    click(exitButton);
    EXPECT_EQ(fake.dialogs.beeps, 1);
    EXPECT_EQ(fake.dialogs.quits, 1);
    EXPECT_FALSE(fake.timers.isRunning(targetTimer));
}

TEST_F(Buttons, EveryWayOutKeepsTheNameBeingTypedWithItsScore)
{
    // A way to leave the program. Lambdas that capture nothing convert to plain function pointers,
    // so each one gets the game as its argument.
    struct WayOut {
        const char* what;
        void (*leave)(GameSession& game);
    };
    const WayOut waysOut[] = {
        {"EXIT", [](GameSession& game) { game.click(exitButton); }},
        // The window's close box and SIGTERM or SIGINT, as the application delivers them.
        {"a request to end", [](GameSession& game) { game.endProgram(); }},
    };
    for (const WayOut& way : waysOut) {
        SCOPED_TRACE(way.what);
        // State, quit count and record file are all reset for each way out; otherwise the second
        // could pass on the name or the file that the first left behind.
        state = GameState{};
        fake.dialogs.quits = 0;
        QFile::remove(QStringLiteral("kelvoro.rec"));
        state.play.score = 500;
        state.play.awaitingName = true; // as the game over that found the record
        perform(enterQualifyingScore(state));
        type('A');
        type('n');
        type('n');
        way.leave(*game);
        EXPECT_EQ(fake.dialogs.quits, 1);
        EXPECT_FALSE(state.play.awaitingName);
        EXPECT_FALSE(fake.timers.isRunning(blinkTimer));
        EXPECT_STREQ(state.table.holders[0], "Ann");
        // Empties the table in memory before reading, so that Ann and 500 can only come from the
        // file written on the way out.
        state.table = HighScoreTable{};
        perform(readRecord(state));
        EXPECT_STREQ(state.table.holders[0], "Ann");
        EXPECT_EQ(state.table.scores[0], 500);
    }
}

TEST_F(Buttons, ExitBordersAreOutside)
{
    // The borders are x 7 and 59 and y 410 and 440; (8, 411), clicked after them, is the first
    // pixel inside.
    for (QPoint border : {QPoint(7, 425), QPoint(59, 425), QPoint(30, 410), QPoint(30, 440)})
        click(border);
    EXPECT_EQ(fake.dialogs.quits, 0);
    click(8, 411);
    EXPECT_EQ(fake.dialogs.quits, 1);
}

TEST_F(Buttons, CharactersGoToTheReceiverOfTheKeymode)
{
    startGame();
    tick();
    // The value 7 stands for a receiver that does not exist. The same character is typed again
    // with the receiver set back to the game and counts as wrong, which shows that only the
    // receiver kept it from being judged.
    state.play.keyReceiver = static_cast<KeyReceiver>(7);
    type('~');
    EXPECT_EQ(state.play.wrongCount, 0) << "no receiver for an unknown receiver";
    state.play.keyReceiver = KeyReceiver::Game;
    type('~');
    EXPECT_EQ(state.play.wrongCount, 1);
}

} // namespace
} // namespace kelvoro::testing
