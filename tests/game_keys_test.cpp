// The function keys that stand for GO, PAUSE and ABORT, against clicks on the buttons; and the
// pause when the keyboard goes to another program.
#include "tests/game_test_support.h"

#include "core/layout_choice.h"
#include "core/own_key_set.h"
#include "platform/system_layouts.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <map>

namespace kelvoro::testing {
namespace {

// Sends the press straight to the window and returns once it has been handled, so callers can
// check the state at once. The event stays owned by this function, and no release follows it. Keys
// that type nothing leave the text empty.
void pressKey(GameWindow& window, int key, bool autoRepeat = false, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, autoRepeat);
    QCoreApplication::sendEvent(&window, &press);
}

// A game window of its own, in its own directory, on its own doubles: two worlds that go
// through the same events end in the same state.
struct World {
    World()
    {
        // The directory changes before the window and the game exist, so that files they open by
        // relative name stay in this world's own directory.
        QDir::setCurrent(dir.path());
        window = std::make_unique<GameWindow>(state);
        game = std::make_unique<GameSession>(state, *window);
        game->start().setUp();
        Canvas dc = window->surface();
        game->paintScreen(dc);
        // Seeded last, so that whatever the setup drew does not matter: two worlds put through the
        // same events draw the same targets, and their screens can be compared.
        state.random.seed(1234);
    }
    ~World()
    {
        // The game refers to the window and so goes first. The working directory is left before
        // dir, destroyed after this body, removes it from the disk.
        game.reset();
        window.reset();
        QDir::setCurrent(previousDir);
    }

    void click(QPoint pt) { game->click(pt); }
    void tick() { game->tick(targetTimer); }
    void tickUntil(const std::function<bool()>& done)
    {
        // The limit of 20 ticks keeps a state that never comes from hanging the test; pressIn then
        // reports that it was not reached.
        for (int i = 0; i < 20 && !done(); ++i)
            tick();
    }

    // Initialised before the constructor's body runs, so it still holds the directory from before
    // the change. The members below it are destroyed in reverse order, which lets the doubles and
    // the state outlive the window and the game that use them.
    QString previousDir = QDir::currentPath();
    QTemporaryDir dir;
    FakePlatform fake;
    RecordingTones tones;
    GameState state;
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<GameSession> game;
};

// A state of the program to press buttons in: enter brings a fresh World there, and reached
// confirms it, so that a comparison is not made in the wrong state.
struct Situation {
    const char* name;
    std::function<void(World&)> enter;
    std::function<bool(const World&)> reached;
};

void running(World& w)
{
    w.click(goButton);
    w.tick();
}

// Each entry starts from a new World, so none depends on the one before. Entries that need a game
// go through running() first.
const Situation situations[] = {
    {"idle", [](World&) {}, [](const World& w) { return w.state.play.over && !w.state.play.running; }},
    {"running", running, [](const World& w) { return w.state.play.running && !w.state.play.paused; }},
    {"paused", [](World& w) { running(w); w.click(pauseButton); }, [](const World& w) { return w.state.play.paused; }},
    {"aborted", [](World& w) { running(w); w.click(abortButton); }, [](const World& w) { return w.state.play.aborted; }},
    {"bonus round", [](World& w) { running(w); w.game->runner().perform(startBonusRound(w.state, w.fake.clock.now)); }, [](const World& w) { return w.state.play.inBonusRound; }},
    {"game over", [](World& w) { running(w); w.tickUntil([&w] { return w.state.play.over; }); },
     [](const World& w) { return w.state.play.over && !w.state.play.awaitingName; }},
    {"name entry",
     [](World& w) {
         running(w);
         // Set only after GO, which puts the score back to 0. With 500 points the end of the game
         // leads to the name entry; the entry above leaves the score alone and ends with no name
         // awaited.
         w.state.play.score = 500;
         w.tickUntil([&w] { return w.state.play.keyReceiver == KeyReceiver::HighScoreList; });
     },
     [](const World& w) { return w.state.play.keyReceiver == KeyReceiver::HighScoreList && w.state.play.awaitingName; }},
};

struct Button {
    const char* name;
    int key;
    QPoint click;
};

const Button buttons[] = {{"GO", Qt::Key_F2, goButton}, {"PAUSE", Qt::Key_F3, pauseButton}, {"ABORT", Qt::Key_F4, abortButton}};

// Everything a press can change that a player or the next event could notice.
struct Outcome {
    // In the order pressIn fills them: running, paused, over, aborted, bonus round, key receiver.
    std::vector<uint16_t> flags;
    std::map<uint16_t, int16_t> timers;
    std::vector<uint32_t> waits;
    size_t phrases = 0;
    QImage screen;
};

// Builds a World, brings it into the situation, presses and returns what can be noticed. Every
// call has a World of its own, so the outcomes of two calls differ only by what was pressed.
Outcome pressIn(const Situation& situation, const std::function<void(World&)>& press)
{
    World w;
    situation.enter(w);
    // An EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(situation.reached(w)) << "could not reach the state " << situation.name;
    // Forgets the waits and sounds of getting here, such as the countdown, so that the outcome
    // holds only those of the press.
    w.fake.clock.sleeps.clear();
    w.tones.phrases.clear();
    press(w);
    const Play& play = w.state.play;
    // The screen is copied because the window is destroyed with w when this function returns.
    return {{play.running, play.paused, play.over, play.aborted, play.inBonusRound, static_cast<uint16_t>(play.keyReceiver)},
            w.fake.timers.running,
            w.fake.clock.sleeps,
            w.tones.phrases.size(),
            w.window->picture().copy()};
}

TEST(ButtonKeys, EachKeyDoesWhatAClickOnItsButtonDoesInEveryState)
{
    // Seven situations with three buttons each give 21 pairs, and each pair needs two worlds, one
    // clicked and one keyed.
    for (const Situation& situation : situations)
        for (const Button& button : buttons) {
            const Outcome clicked = pressIn(situation, [&](World& w) { w.click(button.click); });
            const Outcome keyed = pressIn(situation, [&](World& w) { pressKey(*w.window, button.key); });
            const std::string where = std::string(button.name) + " in state " + situation.name;
            EXPECT_EQ(keyed.flags, clicked.flags) << where << " (ready, paused, game over, aborted, bonus, key receiver)";
            EXPECT_EQ(keyed.timers, clicked.timers) << where;
            EXPECT_EQ(keyed.waits, clicked.waits) << where;
            EXPECT_EQ(keyed.phrases, clicked.phrases) << where;
            EXPECT_TRUE(keyed.screen == clicked.screen) << where << ": the screens differ";
        }
}

TEST(KeyboardLost, PausesARunningGameOnceAndNoOtherState)
{
    for (const Situation& situation : situations) {
        // A press that does nothing gives the outcome to compare with: outside a running game,
        // losing the keyboard must leave flags, timers and screen just as they were.
        const Outcome before = pressIn(situation, [](World&) {});
        const Outcome after = pressIn(situation, [](World& w) {
            w.game->keyboardLost();
            // The second call must not undo the first. A pause made by toggling, as a second click
            // on PAUSE does, would resume the game here.
            w.game->keyboardLost();
        });
        if (std::string(situation.name) == "running") {
            const Outcome paused = pressIn(situation, [](World& w) { w.click(pauseButton); });
            EXPECT_EQ(after.flags, paused.flags) << "as PAUSE does";
            EXPECT_TRUE(after.timers.empty());
            EXPECT_TRUE(after.screen == paused.screen) << "the PAUSE button shows pressed";
        } else {
            EXPECT_EQ(after.flags, before.flags) << situation.name;
            EXPECT_EQ(after.timers, before.timers) << situation.name;
            EXPECT_TRUE(after.screen == before.screen) << situation.name << ": the screen changed";
        }
    }
}

using KeyboardLostInAGame = GameTest;

TEST_F(KeyboardLostInAGame, DuringTheCountdownTheGameStillStarts)
{
    // Loses the keyboard in each wait of the countdown, before the target timer runs. A pause
    // taken then would leave the new game standing still.
    clock.onSleep = [&](uint32_t) { game->keyboardLost(); };
    startGame();
    EXPECT_FALSE(state.play.paused);
    EXPECT_TRUE(fake.timers.isRunning(targetTimer));
}

TEST_F(KeyboardLostInAGame, AnotherProgramTakingTheKeyboardPausesAndF3Resumes)
{
    startGame();
    // Raises the application's own signal, so the path from the desktop's notice to the pause is
    // tested and not just keyboardLost itself.
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(state.play.paused);
    EXPECT_FALSE(fake.timers.isRunning(targetTimer));
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(state.play.paused) << "coming back does not resume by itself";
    pressKey(*window, Qt::Key_F3);
    EXPECT_FALSE(state.play.paused);
    EXPECT_TRUE(fake.timers.isRunning(targetTimer));
}

using ButtonKeysInAGame = GameTest;

TEST_F(ButtonKeysInAGame, TheKeysActOnAGameAndAHeldKeyPressesOnce)
{
    pressKey(*window, Qt::Key_F2);
    EXPECT_TRUE(state.play.running);
    EXPECT_TRUE(fake.timers.isRunning(targetTimer));
    pressKey(*window, Qt::Key_F3);
    EXPECT_TRUE(state.play.paused);
    // The third argument marks the press as an auto-repeat. F3 toggles the pause, so a held key
    // would otherwise pause and resume in turn; the fresh press after it does resume.
    pressKey(*window, Qt::Key_F3, true);
    EXPECT_TRUE(state.play.paused) << "an auto-repeated F3 resumed the game";
    pressKey(*window, Qt::Key_F3);
    EXPECT_FALSE(state.play.paused);
    EXPECT_TRUE(fake.timers.isRunning(targetTimer));
    pressKey(*window, Qt::Key_F4);
    EXPECT_FALSE(state.play.running);
    EXPECT_TRUE(state.play.aborted);
}

TEST_F(ButtonKeysInAGame, OtherKeysStillReachTheGameAndFunctionKeysAreNeverJudged)
{
    startGame();
    tickTo('f');
    // These three presses carry no text, so there is no character to judge. The f that follows has
    // one and counts as right.
    pressKey(*window, Qt::Key_F5);
    pressKey(*window, Qt::Key_F10);
    pressKey(*window, Qt::Key_Shift);
    EXPECT_EQ(state.play.rightCount + state.play.wrongCount, 0);
    pressKey(*window, Qt::Key_F, false, QStringLiteral("f"));
    EXPECT_EQ(state.play.rightCount, 1);
    // Both keys bring a control character as their text, which is judged like any other and is not
    // the target, so each adds one wrong keystroke.
    pressKey(*window, Qt::Key_Escape, false, QStringLiteral("\x1b"));
    pressKey(*window, Qt::Key_Return, false, QStringLiteral("\r"));
    EXPECT_EQ(state.play.wrongCount, 2) << "Escape and Enter are keystrokes of the game";
}

// The window and the game on it may go in either order (the application ends the game first, a
// test may drop the window first): neither reaches the other once it has gone.
TEST_F(ButtonKeysInAGame, TheWindowAndTheGameOnItMayGoInEitherOrder)
{
    startGame();
    // The window goes while a game is running on it, so ending the game afterwards must not touch
    // the window or its timers.
    window.reset();
    game.reset();

    makeWindow();
    game->finishStart(); // the title is over: the new window needs only its pictures
    startGame();
    // Now the game goes first, again in the middle of play. F4 would abort it and the letter would
    // be judged if the window still passed keys on; the state belongs to the fixture and can still
    // be checked.
    game.reset();
    const QImage before = window->picture().copy();
    pressKey(*window, Qt::Key_F4);
    pressKey(*window, Qt::Key_A, false, QStringLiteral("a"));
    EXPECT_FALSE(state.play.aborted);
    EXPECT_EQ(state.play.wrongCount, 0);
    EXPECT_TRUE(window->picture() == before);
}

// On a layout with dead keys the input method composes: the dead key's own press brings no text
// and is no keystroke, and the letter it composes arrives as one character, judged as one.
TEST_F(ButtonKeysInAGame, ALetterComposedWithADeadKeyIsOneKeystroke)
{
    SystemLayouts system;
    const LayoutInForce german{system.layout(XkbLayoutName{"de", ""}), KeyboardShape::Iso};
    ASSERT_TRUE(german.characters);
    // Answers every choice with the German layout, whatever the desktop uses. The layout is
    // captured by value because the function stays in the state after this test's local variable
    // has gone.
    state.layouts = [german](const LayoutChoice&) { return german; };
    game->runner().perform(chooseKeyboardLayout(state, {false, "de", std::nullopt}));
    // Opens the own key set, types é as its only key and closes it with Enter, so the first target
    // can be nothing else.
    game->runner().perform(chooseOwnKeySet(state, clock.now));
    game->runner().perform(typeOwnKey(state, U'é'));
    game->runner().perform(typeOwnKey(state, U'\r'));
    startGame();
    tick();
    ASSERT_EQ(state.play.target, U'é');
    pressKey(*window, Qt::Key_Dead_Acute);
    EXPECT_EQ(state.play.rightCount + state.play.wrongCount, 0) << "the dead key alone was judged";
    // Stands for what the input method sends once the accent and the letter are combined: text to
    // commit, with no key press. It must reach the game as one right keystroke.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("é"));
    QCoreApplication::sendEvent(window.get(), &composed);
    EXPECT_EQ(state.play.rightCount, 1);
    EXPECT_EQ(state.play.wrongCount, 0);
}

} // namespace
} // namespace kelvoro::testing
