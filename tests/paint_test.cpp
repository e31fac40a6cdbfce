#include "core/game_state.h"
#include "platform/pictures.h"
#include "screens/about_screen.h"
#include "screens/effect_runner.h"
#include "tests/game_test_support.h"
#include "tests/support/game_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRect>
#include <algorithm>
#include <functional>

namespace kelvoro {
namespace {

using namespace testing;


class Painting : public GameFixture {
protected:
    void paint()
    {
        Canvas dc = window->surface();
        game->paintScreen(dc);
    }

    // The window shows the background picture everywhere in `area`.
    bool showsBackground(const QRect& area) const
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (pixel(x, y) != (window->art().background->pixel(x, y) & 0xffffff))
                    return false;
        return true;
    }

    bool allBlack(const QRect& area) const
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (pixel(x, y) != black)
                    return false;
        return true;
    }

    void startPlaying()
    {
        state.play.over = false;
        state.play.running = true;
    }
};

TEST_F(Painting, FirstPaintShowsTheTitleForThreeSecondsThenReleasesIt)
{
    game->start().setUp();
    ASSERT_TRUE(window->art().title);
    // The title's frame waits for nothing else: the game's pictures and fonts come behind it.
    EXPECT_FALSE(window->art().background);
    EXPECT_FALSE(window->art().target);
    EXPECT_FALSE(window->art().textFont);
    const QImage stored = *loadPicture(QStringLiteral("title"));
    WatchedClock watched;
    std::vector<bool> loadedInTheWait;
    watched.onSleep = [&](uint32_t) { loadedInTheWait.push_back(window->art().background && window->art().textFont); };
    platform().clock = &watched;
    paint();
    platform().clock = &fake.clock;
    EXPECT_EQ(watched.sleeps, std::vector<uint32_t>{3000});
    EXPECT_EQ(loadedInTheWait, std::vector<bool>{true});
    EXPECT_EQ(tones.preparations, 0); // the sound's library waits for a game
    EXPECT_FALSE(state.play.titlePending);
    EXPECT_FALSE(window->art().title);
    EXPECT_FALSE(window->art().storedTitle);
    EXPECT_FALSE(window->art().titlePalette);
    EXPECT_TRUE(showsBackground(window->rect())); // the game screen follows the title at once
    // The game screen is kept in the background's 8 bits while it shows the background's colours.
    EXPECT_EQ(window->picture().format(), QImage::Format_Indexed8);

    fake.clock.sleeps.clear();
    paint();
    EXPECT_TRUE(fake.clock.sleeps.empty()); // only once
    EXPECT_FALSE(stored.isNull());
}

// A key or a click that comes before the title's first paint finds the game's pictures loaded.
TEST_F(Painting, InputBeforeTheTitlesFirstPaintFindsTheGameLoaded)
{
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(30, 313), QPointF(30, 313), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    for (QEvent* go : std::initializer_list<QEvent*>{&f2, &click}) {
        state = GameState{};
        makeWindow();
        game->start().setUp();
        QCoreApplication::sendEvent(window.get(), go);
        EXPECT_TRUE(state.play.running) << go->type();
        EXPECT_TRUE(fake.timers.isRunning(targetTimer)) << go->type();
        EXPECT_TRUE(window->art().background && window->art().textFont) << go->type();
    }
}

// What reaches the game other than the window's own events (a key or click handed on, a tick, the
// keyboard lost) is as safe before the rest of the start: each finds the game's pictures loaded.
TEST_F(Painting, EveryEntryBeforeTheRestOfTheStartFindsTheGameLoaded)
{
    struct Case {
        const char* what;
        std::function<void(GameSession&)> enter;
        bool startsGame;
    };
    const Case cases[] = {
        {"GO clicked", [](GameSession& g) { g.click(goPress); }, true},
        {"a key typed", [](GameSession& g) { g.typeKey('f'); }, false},
        {"a tick of the target timer", [](GameSession& g) { g.tick(targetTimer); }, false},
        {"the keyboard lost", [](GameSession& g) { g.keyboardLost(); }, false},
    };
    for (const Case& c : cases) {
        state = GameState{};
        makeWindow();
        game->start().setUp();
        c.enter(*game);
        EXPECT_TRUE(window->art().background && window->art().textFont && window->art().go[0]) << c.what;
        EXPECT_EQ(state.play.running, c.startsGame) << c.what;
        // The title screen still follows, and the game screen after it.
        paint();
        EXPECT_FALSE(state.play.titlePending) << c.what;
        EXPECT_EQ(window->picture().copy(goPlace.x(), goPlace.y(), 60, 30).convertToFormat(QImage::Format_RGB32),
                  *window->art().go[c.startsGame ? 1 : 0])
            << c.what;
    }
}

// Until the window is on the screen, the set-up draws the title into its picture, so the first
// frame the player sees is the title; its three seconds are still the first paint's.
TEST_F(Painting, WindowNotYetOnScreenGetsTheTitleInItsFirstFrame)
{
    game->start().setUp();
    ASSERT_TRUE(window->art().title);
    EXPECT_EQ(window->picture().copy(160, 120, 320, 240), *window->art().title);
    EXPECT_TRUE(state.play.titlePending);
}

// The title's three seconds run from the frame that showed it, not from the later first paint.
TEST_F(Painting, TheTitlesThreeSecondsCountFromTheFrameThatShowedIt)
{
    // 1200 ms pass between the moment the first frame is stamped and the first paint.
    struct SlowToPaint : FakeClock {
        uint32_t tickCount() override
        {
            const uint32_t read = now;
            if (!stamped)
                now += 1200;
            stamped = true;
            return read;
        }
        bool stamped = false;
    } clock;
    game->start().setUp();
    platform().clock = &clock;
    window->show();
    QElapsedTimer waited;
    waited.start();
    while (state.play.titlePending && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    platform().clock = &fake.clock;
    EXPECT_TRUE(clock.stamped);
    EXPECT_EQ(clock.sleeps, std::vector<uint32_t>{1800});
    EXPECT_FALSE(state.play.titlePending);
    EXPECT_TRUE(showsBackground(window->rect()));
}

TEST_F(Painting, FirstPaintCutsTheLiveSpritesOutOfTheBackgroundAndFillsTheirPlaceCyan)
{
    game->start().setUp();
    game->finishStart();
    const QImage original = window->art().background->copy();
    paint();
    EXPECT_EQ(*window->art().target, original.copy(230, 54, 40, 50));
    EXPECT_EQ(*window->art().rightSprite, original.copy(366, 54, 40, 50));
    for (const QRect& place : {QRect(QPoint(229, 53), QPoint(269, 103)), QRect(QPoint(365, 53), QPoint(405, 103))})
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                ASSERT_EQ(window->art().background->pixel(x, y) & 0xffffff, cyan) << x << "," << y;
}

// The cyan patch ends where the cut-out figure ends: the column to its right and the row below
// keep what the background had there.
TEST_F(Painting, TheCyanPatchStopsShortOfItsRightAndBottomEdges)
{
    game->start().setUp();
    game->finishStart();
    const QColor marker(Qt::magenta);
    {
        Canvas background(*window->art().background);
        for (int left : {229, 365}) {
            background.fill(left + 41, 53, left + 42, 105, marker); // the column right of the patch
            background.fill(left, 104, left + 42, 105, marker);     // the row below it
        }
    }
    paint();
    for (int left : {229, 365}) {
        for (int y = 53; y <= 104; ++y)
            EXPECT_EQ(window->art().background->pixel(left + 41, y), marker.rgb()) << left + 41 << "," << y;
        for (int x = left; x <= left + 41; ++x)
            EXPECT_EQ(window->art().background->pixel(x, 104), marker.rgb()) << x << ",104";
        EXPECT_EQ(window->art().background->pixel(left + 40, 103) & 0xffffff, cyan) << "the patch's last pixel";
    }
}

// The about screen may come before the first paint; it releases the title, and the title screen
// still shows it.
TEST_F(Painting, TheTitleScreenFollowsAnAboutScreenThatCameFirst)
{
    game->start().setUp();
    game->finishStart(); // as the menu command that brings the about screen does
    showAbout(*window);
    ASSERT_FALSE(window->art().title);
    const QImage stored = *loadPicture(QStringLiteral("title"));
    WatchedClock watched;
    QImage shown;
    watched.onSleep = [&](uint32_t) { shown = window->picture().copy(160, 120, 320, 240); };
    platform().clock = &watched;
    paint();
    platform().clock = &fake.clock;
    EXPECT_EQ(watched.sleeps, std::vector<uint32_t>{3000});
    EXPECT_EQ(shown, stored);
    EXPECT_FALSE(state.play.titlePending);
    EXPECT_FALSE(window->art().title);
    EXPECT_TRUE(showsBackground(window->rect()));
}

TEST_F(Painting, CutOutIsNeverRepeatedNeitherByLaterPaintsNorByTheAboutScreen)
{
    setUpWindow();
    QImage marker(40, 50, QImage::Format_RGB32);
    marker.fill(Qt::magenta);
    *window->art().target = marker;
    *window->art().rightSprite = marker;
    paint();
    showAbout(*window);
    paint();
    EXPECT_EQ(*window->art().target, marker);
    EXPECT_EQ(*window->art().rightSprite, marker);
}

TEST_F(Painting, WhileNoGameRunsOnlyTheBackgroundIsShown)
{
    setUpWindow();
    state.play.score = 1234;
    state.play.timeGauge = 0;
    window->surface().fill(0, 0, 640, 450, Qt::red);
    paint();
    EXPECT_TRUE(showsBackground(window->rect()));
}

TEST_F(Painting, TimeOutBarCoversOneMoreHundredPixelsForEachStepLost)
{
    setUpWindow();
    startPlaying();
    struct Case {
        int16_t gauge;
        int blackUpTo; // exclusive right edge of the bar
    };
    for (const Case& c : {Case{6, 40}, Case{5, 110}, Case{3, 310}, Case{0, 610}}) {
        state.play.timeGauge = c.gauge;
        paint();
        if (c.blackUpTo > 40) {
            EXPECT_TRUE(allBlack(QRect(QPoint(40, 117), QPoint(c.blackUpTo - 1, 186)))) << c.gauge;
        }
        if (c.blackUpTo < 610) {
            EXPECT_TRUE(showsBackground(QRect(QPoint(c.blackUpTo, 118), QPoint(609, 186)))) << c.gauge;
        }
    }
}

TEST_F(Painting, RunningGameShowsButtonsScoreLevelAndAccuracy)
{
    setUpWindow();
    startPlaying();
    state.play.paused = true;
    state.play.timeGauge = 6;
    state.play.level = 3;
    state.play.accuracy = 100;
    paint();

    // The window keeps its pixels in whatever form holds them; they are compared as colours.
    const QImage shown = window->picture().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy(goPlace.x(), goPlace.y(), 60, 30), *window->art().go[1]);
    EXPECT_EQ(shown.copy(pausePlace.x(), pausePlace.y(), 60, 30), *window->art().pause[1]);

    // The accuracy ends at its anchor, in green on the black field.
    int rightmostGreen = -1, leftmostGreen = 640;
    for (int y = 413; y < 436; ++y)
        for (int x = 538; x < 593; ++x)
            if (pixel(x, y) == rgb(0, 255, 0)) {
                rightmostGreen = std::max(rightmostGreen, x);
                leftmostGreen = std::min(leftmostGreen, x);
            }
    EXPECT_GE(rightmostGreen, 588);
    EXPECT_LE(rightmostGreen, 591);
    EXPECT_LT(leftmostGreen, 560); // three digits and a percent sign

    // The level figure: cyan digits right-aligned at 265 on a black cell.
    bool cyanNearAnchor = false;
    for (int y = 413; y < 437; ++y)
        for (int x = 250; x < 265; ++x)
            cyanNearAnchor |= pixel(x, y) == cyan;
    EXPECT_TRUE(cyanNearAnchor);
}

TEST_F(Painting, AFilledAreaHasAnOutlineAndEndsAtItsRightEdge)
{
    setUpWindow();
    perform(Outcome{{FillArea{bonusPanel, Rgb{0, 255, 255}}}, {}});
    EXPECT_EQ(pixel(16, 118), black);
    EXPECT_EQ(pixel(300, 150), cyan);
    EXPECT_EQ(pixel(631, 150), window->art().background->pixel(631, 150) & 0xffffff);
}

TEST_F(Painting, AboutScreenShowsTheTitleForFiveSecondsThenRestoresThePlainBackground)
{
    setUpWindow();
    startPlaying();
    state.play.timeGauge = 2;
    paint(); // the bar reaches into the middle of the window
    fake.clock.sleeps.clear();
    showAbout(*window);
    EXPECT_EQ(fake.clock.sleeps, std::vector<uint32_t>{5000});
    EXPECT_TRUE(showsBackground(QRect(160, 120, 320, 240)));
    EXPECT_TRUE(allBlack(QRect(QPoint(40, 118), QPoint(159, 186)))); // outside the middle, untouched
    EXPECT_FALSE(window->art().title);
    EXPECT_FALSE(window->art().storedTitle);
}

} // namespace
} // namespace kelvoro
