// The game's side of the history: what a played game hands over, every way a game ends, the
// weak-keys button, and a history file that fails while the game goes on.
#include "core/command_ids.h"
#include "core/own_key_set.h"
#include "platform/history_journal.h"
#include "screens/effect_runner.h"
#include "shell/command_routing.h"
#include "tests/game_test_support.h"
#include "tests/support/unusable_history.h"

#include <QPushButton>
#include <set>

namespace kelvoro::testing {
namespace {

// Plays short games through clicks, typed characters and ticks, and checks the FinishedGame
// records that reach the history. Most tests read them from the fake history through saved(); a
// record is expected when a game with at least one keystroke ends, and only once. The weak-keys
// test goes the other way, from stored error counts to the deck of the next game.
// FailingHistoryFile puts a real SqliteHistory on a temporary file in place of the fake, to see
// that play goes on while its writes fail.
class GameHistoryTest : public GameTest {
protected:
    const std::vector<FinishedGame>& saved() const { return fake.history.saved; }
    void pressEnter() { type(13); }
};

TEST_F(GameHistoryTest, ScriptedGameIsOneRecordWithItsCountsPerTarget)
{
    state.settings.chosenPeriod = state.settings.targetPeriod = 750;
    startGame();
    const uint32_t started = clock.now;
    type('x'); // before the first target: wrong, against no character
    tickTo('f');
    typeTarget();
    typeTarget(); // the same target again: wrong, against the f the player was shown
    tickTo('j');
    type('k');
    // Times are set from the start of the game, not added up: 30 s in all less the pause from 20 s
    // to 25 s gives the 25 000 ms expected below.
    clock.now = started + 20'000;
    click(pauseButton);
    clock.now = started + 25'000;
    click(pauseButton);
    tickTo('j');
    typeTarget();
    EXPECT_TRUE(saved().empty()) << "nothing is written during play";
    clock.now = started + 30'000;
    click(abortButton);

    ASSERT_EQ(saved().size(), 1u);
    const FinishedGame& game = saved()[0];
    EXPECT_EQ(game.ending, GameEnding::Aborted);
    EXPECT_EQ(game.layout, "us");
    EXPECT_EQ(game.shape, KeyboardShape::Ansi);
    EXPECT_EQ(game.speed, 750);
    EXPECT_EQ(game.startLevel, 1);
    EXPECT_EQ(game.lastLevel, 1);
    // Two right keystrokes at 5 points and three wrong ones at minus 5 give 10 - 15 = -5.
    EXPECT_EQ(game.score, -5);
    EXPECT_EQ(game.rightKeystrokes, 2u);
    EXPECT_EQ(game.wrongKeystrokes, 3u);
    EXPECT_EQ(game.durationMs, 25'000) << "the pause is left out";
    // The tallies cover the printable ASCII characters, with index 0 for the space. They hold only
    // two of the three wrong keystrokes: the x came before any target, and the k counts against j,
    // the target then shown.
    for (int code = 32; code <= 126; ++code) {
        const CharacterTally& tally = game.perCharacter[code - 32];
        const CharacterTally want = code == 'f' ? CharacterTally{1, 1} : code == 'j' ? CharacterTally{1, 1} : CharacterTally{};
        EXPECT_EQ(tally.right, want.right) << char(code);
        EXPECT_EQ(tally.wrong, want.wrong) << char(code);
    }
}

// One way to end a game and the ending its record must carry. The unnamed namespace keeps this
// type apart from the enum of the same name in the speed test.
struct Ending {
    const char* what;
    GameEnding ending;
    std::function<void()> end;
};

TEST_F(GameHistoryTest, EveryWayAGameEndsIsRecordedOnce)
{
    const Ending endings[] = {
        {"the bar running out", GameEnding::GameOver,
         [this] {
             for (int i = 0; i < 8; ++i)
                 tick();
         }},
        {"ABORT", GameEnding::Aborted, [this] { click(abortButton); }},
        {"GO over the game", GameEnding::NewGame, [this] { startGame(); }},
        {"User Key Set", GameEnding::KeySetChanged, [this] { routeCommand(*game, cmUserKey); }},
        {"the weak-keys button", GameEnding::KeySetChanged, [this] { perform(practiseKeys(state, {'q'}, fake.clock.tickCount())); }},
        {"EXIT", GameEnding::ProgramEnd, [this] { click(exitButton); }},
        {"the program asked to end", GameEnding::ProgramEnd, [this] { game->endProgram(); }},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.what);
        fake.history.saved.clear();
        // The User Key Set row leaves the game waiting for a key set to be typed. Enter closes
        // that entry, so that GO can start the next row's game.
        if (state.play.keyReceiver == KeyReceiver::OwnKeySetEntry)
            pressEnter();
        startGame();
        // One right keystroke before the ending, as a game without keystrokes leaves no record.
        tickTo('a');
        typeTarget();
        e.end();
        ASSERT_EQ(saved().size(), 1u);
        EXPECT_EQ(saved()[0].ending, e.ending);
        EXPECT_EQ(saved()[0].rightKeystrokes, 1u);
        // After the GO row a new game is still running here; it has no keystrokes, so aborting it
        // adds nothing to the one record.
        click(abortButton); // whatever still runs, without a second record
        game->endProgram();
        EXPECT_EQ(saved().size(), 1u);
    }
}

// Watching for stops costs CPU, so the clock does it only while a game's duration is counted.
TEST_F(GameHistoryTest, StopsAreLeftOutOfTheClockOnlyWhileAGameIsCounted)
{
    EXPECT_FALSE(clock.stopsLeftOut) << "before any game";
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"ABORT", [this] { click(abortButton); }},
        {"the bar running out", [this] { for (int i = 0; i < 8; ++i) tick(); }},
    };
    for (const auto& [what, end] : endings) {
        SCOPED_TRACE(what);
        startGame();
        EXPECT_TRUE(clock.stopsLeftOut);
        click(pauseButton);
        EXPECT_FALSE(clock.stopsLeftOut) << "paused";
        click(pauseButton);
        EXPECT_TRUE(clock.stopsLeftOut);
        // Each ending is reached from a resumed game with the flag set, so the checks below show
        // that the ending itself cleared it.
        end();
        EXPECT_FALSE(state.play.running);
        EXPECT_FALSE(clock.stopsLeftOut);
    }
}

TEST_F(GameHistoryTest, GameWithoutKeystrokesAndALevelChoiceLeaveNoRecord)
{
    startGame();
    tick();
    click(abortButton);
    EXPECT_TRUE(saved().empty());

    startGame();
    tickTo('a');
    typeTarget();
    // Level commands have consecutive ids, so this is level 3. The single record at the end counts
    // the keystrokes from before and after the choice.
    routeCommand(*game, cmLevel1 + 3 - 1); // the running game goes on
    EXPECT_TRUE(saved().empty());
    tickTo('s');
    typeTarget();
    click(abortButton);
    ASSERT_EQ(saved().size(), 1u);
    EXPECT_EQ(saved()[0].rightKeystrokes, 2u);
}

TEST_F(GameHistoryTest, WeakKeysButtonMakesTheSevenWeakestTheOwnKeySet)
{
    // Each entry is a character with its right and wrong counts, listed by character and not by
    // weakness. The share of wrong keystrokes decides: q 1 of 1, space 9 of 10, e 3 of 4, then l,
    // x and a at one half, and s 2 of 10. The three equal ones follow their wrong counts 4, 3 and
    // 2. With seven places taken, k at 1 of 10 and d with no errors stay out.
    fake.history.answer.recentErrors = {{' ', 1, 9}, {'a', 2, 2}, {'d', 5, 0}, {'e', 1, 3}, {'k', 9, 1},
                                        {'l', 4, 4}, {'q', 0, 1}, {'s', 8, 2}, {'x', 3, 3}};
    // Starting from level 5 makes the later check of start level 1 meaningful. The marks are
    // copied after this command, so any difference comes from the button.
    routeCommand(*game, cmLevel1 + 5 - 1);
    const std::set<uint16_t> marks = fake.menu.checked;
    routeCommand(*game, cmStatistics);
    auto* statistics = window->findChild<QWidget*>("statistics");
    ASSERT_NE(statistics, nullptr);
    auto* button = statistics->findChild<QPushButton*>("practise");
    ASSERT_NE(button, nullptr);
    button->click();

    const std::vector<int16_t> expected{'q', ' ', 'e', 'l', 'x', 'a', 's'};
    EXPECT_EQ(std::vector<int16_t>(state.deck.cards, state.deck.cards + state.deck.size), expected);
    EXPECT_EQ(state.deck.cardsLeft, 7);
    EXPECT_EQ(state.settings.keySource, KeySource::OwnSet);
    EXPECT_EQ(state.settings.startLevel, 1);
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::Game);
    EXPECT_EQ(fake.menu.checked, marks) << "User Key Set moves no check mark";
    expectBackground(QRect(16, 118, 615, 70)); // the entry's box is gone

    startGame();
    // The deck is drawn in random order, so only the contents are compared. A multiset also
    // catches a key drawn twice in place of another.
    std::multiset<int> targets;
    for (int i = 0; i < 7; ++i) {
        tick();
        targets.insert(int(state.play.target));
    }
    EXPECT_EQ(targets, std::multiset<int>(expected.begin(), expected.end())) << "one pass over the seven";
}

class FailingHistoryFile : public GameHistoryTest, public ::testing::WithParamInterface<size_t> {
protected:
    FailingHistoryFile()
    {
        // The base constructor has already set up the window with the fake history; the store can
        // be installed only now that it exists.
        platform().history = &store;
        // An earlier run's file; this run's store opens it only at its first write.
        SqliteHistory(path, {}).save(gameWith(5, {{'a', 1, 0}}));
    }
    // The platform must let go of the store before the members are destroyed.
    ~FailingHistoryFile() override { platform().history = &fake.history; }

    // The order of these members matters: `path` is made from `dir`, and `store` from `path`. In
    // reverse order, the store is destroyed before the directory is removed.
    QTemporaryDir dir;
    QString path = dir.path() + QStringLiteral("/kelvoro/history.sqlite");
    SqliteHistory store{path, [](const QString& text) {
                            platform().dialogs->messageBox(text, QStringLiteral("Game History"));
                        }};
};

TEST_P(FailingHistoryFile, GameGoesOnAndThePlayerIsToldOnce)
{
    const UnusableHistory& cause = unusableHistories[GetParam()];
    SCOPED_TRACE(cause.what);
    const std::optional<Release> release = cause.block(path);
    if (!release)
        GTEST_SKIP() << "not checked here: " << cause.what;
    fake.dialogs.boxes.clear(); // what the set-up said about the record file

    startGame();
    tickTo('a');
    typeTarget();
    // GO over a running game ends it, so this click writes the first game and starts the second in
    // one step.
    startGame(); // the first game is written, and fails
    tickTo('s');
    typeTarget();
    // A score of 5 is the one right keystroke of the second game alone, so the failed write did
    // not keep the new game from starting afresh.
    EXPECT_EQ(state.play.score, 5) << "the new game plays";
    EXPECT_TRUE(state.play.running);
    click(abortButton); // the second write fails too
    // Games kept beside the file are told once; games that cannot be kept at all, each time.
    const bool keptAside = QFileInfo::exists(journalPath(path));
    (*release)();

    // Two games failed to reach the file, hence one message if the journal took them and two if
    // nothing could.
    ASSERT_EQ(fake.dialogs.boxes.size(), keptAside ? 1u : 2u);
    for (const ShownBox& box : fake.dialogs.boxes) {
        EXPECT_EQ(box.caption, "Game History");
        EXPECT_TRUE(box.text.contains(cause.reason)) << box.text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EachCause, FailingHistoryFile, ::testing::Range<size_t>(0, std::size(unusableHistories)),
                         nameOfUnusableHistory);

} // namespace
} // namespace kelvoro::testing
