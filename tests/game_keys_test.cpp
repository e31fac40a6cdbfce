// The function keys that stand for GO, PAUSE and ABORT, against clicks on the buttons; and the
// pause when the keyboard goes to another program.
#include "tests/game_test_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <map>

namespace kelvoro::testing {
namespace {

void pressKey(TTestWindow& window, int key, bool autoRepeat = false, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, autoRepeat);
    QCoreApplication::sendEvent(&window, &press);
}

// A game window of its own, in its own directory, on its own doubles: two worlds that go
// through the same events end in the same state.
struct World {
    World()
    {
        QDir::setCurrent(dir.path());
        initProgram();
        window = std::make_unique<TTestWindow>();
        window->SetupWindow();
        Canvas dc = window->surface();
        window->Paint(dc, true, window->rect());
        seedRandom(1234);
    }
    ~World()
    {
        window.reset();
        QDir::setCurrent(previousDir);
    }

    void click(QPoint pt) { window->EvLButtonDown(0, pt); }
    void tick() { window->EvTimer(target_timer); }
    void tickUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 20 && !done(); ++i)
            tick();
    }

    QString previousDir = QDir::currentPath();
    QTemporaryDir dir;
    FakePlatform fake;
    RecordingTones tones;
    std::unique_ptr<TTestWindow> window;
};

struct GameState {
    const char* name;
    std::function<void(World&)> enter;
    std::function<bool()> reached;
};

void running(World& w)
{
    w.click(go_button);
    w.tick();
}

const GameState states[] = {
    {"idle", [](World&) {}, [] { return Is_gameover == 1 && Is_ready == 0; }},
    {"running", running, [] { return Is_ready == 1 && Is_paused == 0; }},
    {"paused", [](World& w) { running(w); w.click(pause_button); }, [] { return Is_paused == 1; }},
    {"aborted", [](World& w) { running(w); w.click(abort_button); }, [] { return Is_aborted == 1; }},
    {"bonus round", [](World& w) { running(w); w.window->bonusgame(); }, [] { return Is_bonus == 1; }},
    {"game over", [](World& w) { running(w); w.tickUntil([] { return Is_gameover != 0; }); },
     [] { return Is_gameover == 1 && new_record == 0; }},
    {"name entry",
     [](World& w) {
         running(w);
         score = 500;
         w.tickUntil([] { return keymode == 4; });
     },
     [] { return keymode == 4 && new_record == 1; }},
};

struct Button {
    const char* name;
    int key;
    QPoint click;
};

const Button buttons[] = {{"GO", Qt::Key_F2, go_button}, {"PAUSE", Qt::Key_F3, pause_button}, {"ABORT", Qt::Key_F4, abort_button}};

// Everything a press can change that a player or the next event could notice.
struct Outcome {
    std::vector<uint16_t> flags;
    std::map<uint16_t, int16_t> timers;
    std::vector<uint32_t> waits;
    size_t phrases = 0;
    QImage screen;
};

Outcome pressIn(const GameState& state, const std::function<void(World&)>& press)
{
    World w;
    state.enter(w);
    EXPECT_TRUE(state.reached()) << "could not reach the state " << state.name;
    w.fake.clock.sleeps.clear();
    w.tones.phrases.clear();
    press(w);
    return {{Is_ready, Is_paused, Is_gameover, Is_aborted, Is_bonus, keymode},
            w.fake.timers.running,
            w.fake.clock.sleeps,
            w.tones.phrases.size(),
            w.window->picture().copy()};
}

TEST(ButtonKeys, EachKeyDoesWhatAClickOnItsButtonDoesInEveryState)
{
    for (const GameState& state : states)
        for (const Button& button : buttons) {
            const Outcome clicked = pressIn(state, [&](World& w) { w.click(button.click); });
            const Outcome keyed = pressIn(state, [&](World& w) { pressKey(*w.window, button.key); });
            const std::string where = std::string(button.name) + " in state " + state.name;
            EXPECT_EQ(keyed.flags, clicked.flags) << where << " (ready, paused, game over, aborted, bonus, keymode)";
            EXPECT_EQ(keyed.timers, clicked.timers) << where;
            EXPECT_EQ(keyed.waits, clicked.waits) << where;
            EXPECT_EQ(keyed.phrases, clicked.phrases) << where;
            EXPECT_TRUE(keyed.screen == clicked.screen) << where << ": the screens differ";
        }
}

TEST(KeyboardLost, PausesARunningGameOnceAndNoOtherState)
{
    for (const GameState& state : states) {
        const Outcome before = pressIn(state, [](World&) {});
        const Outcome after = pressIn(state, [](World& w) {
            w.window->EvKeyboardLost();
            w.window->EvKeyboardLost();
        });
        if (std::string(state.name) == "running") {
            const Outcome paused = pressIn(state, [](World& w) { w.click(pause_button); });
            EXPECT_EQ(after.flags, paused.flags) << "as PAUSE does";
            EXPECT_TRUE(after.timers.empty());
            EXPECT_TRUE(after.screen == paused.screen) << "the PAUSE button shows pressed";
        } else {
            EXPECT_EQ(after.flags, before.flags) << state.name;
            EXPECT_EQ(after.timers, before.timers) << state.name;
            EXPECT_TRUE(after.screen == before.screen) << state.name << ": the screen changed";
        }
    }
}

using KeyboardLostInAGame = GameTest;

TEST_F(KeyboardLostInAGame, DuringTheCountdownTheGameStillStarts)
{
    clock.onSleep = [&](uint32_t) { window->EvKeyboardLost(); };
    startGame();
    EXPECT_EQ(Is_paused, 0);
    EXPECT_TRUE(fake.timers.isRunning(target_timer));
}

TEST_F(KeyboardLostInAGame, AnotherProgramTakingTheKeyboardPausesAndF3Resumes)
{
    startGame();
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(Is_paused, 1);
    EXPECT_FALSE(fake.timers.isRunning(target_timer));
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(Is_paused, 1) << "coming back does not resume by itself";
    pressKey(*window, Qt::Key_F3);
    EXPECT_EQ(Is_paused, 0);
    EXPECT_TRUE(fake.timers.isRunning(target_timer));
}

using ButtonKeysInAGame = GameTest;

TEST_F(ButtonKeysInAGame, TheKeysActOnAGameAndAHeldKeyPressesOnce)
{
    pressKey(*window, Qt::Key_F2);
    EXPECT_EQ(Is_ready, 1);
    EXPECT_TRUE(fake.timers.isRunning(target_timer));
    pressKey(*window, Qt::Key_F3);
    EXPECT_EQ(Is_paused, 1);
    pressKey(*window, Qt::Key_F3, true);
    EXPECT_EQ(Is_paused, 1) << "an auto-repeated F3 resumed the game";
    pressKey(*window, Qt::Key_F3);
    EXPECT_EQ(Is_paused, 0);
    EXPECT_TRUE(fake.timers.isRunning(target_timer));
    pressKey(*window, Qt::Key_F4);
    EXPECT_EQ(Is_ready, 0);
    EXPECT_EQ(Is_aborted, 1);
}

TEST_F(ButtonKeysInAGame, OtherKeysStillReachTheGameAndFunctionKeysAreNeverJudged)
{
    startGame();
    tickTo('f');
    pressKey(*window, Qt::Key_F5);
    pressKey(*window, Qt::Key_F10);
    pressKey(*window, Qt::Key_Shift);
    EXPECT_EQ(hit_right + hit_wrong, 0);
    pressKey(*window, Qt::Key_F, false, QStringLiteral("f"));
    EXPECT_EQ(hit_right, 1);
    pressKey(*window, Qt::Key_Escape, false, QStringLiteral("\x1b"));
    pressKey(*window, Qt::Key_Return, false, QStringLiteral("\r"));
    EXPECT_EQ(hit_wrong, 2) << "Escape and Enter are keystrokes of the game";
}

} // namespace
} // namespace kelvoro::testing
