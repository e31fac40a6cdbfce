// The speed a game leaves behind: levels may lower it inside a game, but every new game starts
// at the speed the Speed menu shows, however the last game ended.
#include "shell/command_routing.h"
#include "tests/game_test_support.h"

#include "core/command_ids.h"

namespace kelvoro::testing {
namespace {

enum class Ending { BarRunsOut, Abort, GoOverTheRunningGame, GoAfterTheTypingMaster, UserKeySet, LevelCommand };

class SpeedAfterAGame : public GameTest, public ::testing::WithParamInterface<Ending> {
protected:
    void ownKeySet(const char* keys)
    {
        routeCommand(*game, cmUserKey);
        for (const char* k = keys; *k != 0; ++k)
            type(static_cast<uint16_t>(*k));
        type(13);
    }

    int16_t targetPeriod() const { return fake.timers.running.at(targetTimer); }

    void end(Ending how)
    {
        switch (how) {
        case Ending::BarRunsOut:
            for (int i = 0; i < 20 && !state.play.over; ++i)
                tick();
            ASSERT_TRUE(state.play.over);
            break;
        case Ending::Abort:
            click(abortButton);
            break;
        case Ending::GoOverTheRunningGame:
            break;
        case Ending::GoAfterTheTypingMaster:
            for (int i = 0; i < 20 && fake.dialogs.boxes.empty(); ++i)
                advanceLevel();
            ASSERT_EQ(fake.dialogs.boxes.size(), 1u);
            ASSERT_EQ(fake.dialogs.boxes[0].text, QStringLiteral("Now, you are the typing master!"));
            ASSERT_LE(state.settings.targetPeriod, 50);
            break;
        case Ending::UserKeySet:
            ownKeySet("cd");
            break;
        case Ending::LevelCommand:
            routeCommand(*game, cmLevel1 + 3 - 1);
            break;
        }
    }
};

TEST_P(SpeedAfterAGame, TheNextGameStartsAtTheSpeedTheMenuShows)
{
    routeCommand(*game, cmFast);
    ownKeySet("ab");
    startGame();
    fake.dialogs.boxes.clear(); // the start-up's note about the missing record file
    for (int i = 0; i < 3; ++i)
        advanceLevel();
    ASSERT_EQ(targetPeriod(), 450) << "each level of the own key set is 100 ms faster";

    end(GetParam());
    fake.dialogs.boxes.clear();
    startGame();
    EXPECT_EQ(targetPeriod(), 750);
    EXPECT_EQ(state.settings.checkedSpeedItem, cmFast) << "Fast still carries the check mark";
    EXPECT_TRUE(fake.dialogs.boxes.empty());

    // The new game lowers its speed from there, and a game over hands the menu's speed back.
    if (state.settings.keySource == KeySource::OwnSet) {
        advanceLevel();
        EXPECT_EQ(targetPeriod(), 650);
    }
    for (int i = 0; i < 20 && !state.play.over; ++i)
        tick();
    startGame();
    EXPECT_EQ(targetPeriod(), 750);
}

std::string endingName(const ::testing::TestParamInfo<Ending>& info)
{
    const char* names[] = {"BarRunsOut", "Abort", "GoOverTheRunningGame", "GoAfterTheTypingMaster", "UserKeySet",
                           "LevelCommand"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryWayAGameEnds, SpeedAfterAGame,
                         ::testing::Values(Ending::BarRunsOut, Ending::Abort, Ending::GoOverTheRunningGame,
                                           Ending::GoAfterTheTypingMaster, Ending::UserKeySet, Ending::LevelCommand),
                         endingName);

using Speed = GameTest;

// The menu's check mark and the next game agree, whenever the speed was chosen.
TEST_F(Speed, ASpeedChosenDuringAGameIsTheSpeedOfTheNextGame)
{
    startGame();
    routeCommand(*game, cmVeryFast);
    EXPECT_EQ(fake.timers.running.at(targetTimer), 1000) << "the running game keeps its pace";
    for (int i = 0; i < 20 && !state.play.over; ++i)
        tick();
    startGame();
    EXPECT_EQ(fake.timers.running.at(targetTimer), 500);
}

TEST_F(Speed, ATypedDelaySurvivesTheTypingMaster)
{
    fake.dialogs.speedAnswers.push_back(QStringLiteral("300"));
    routeCommand(*game, cmUserDefine);
    startGame();
    fake.dialogs.boxes.clear(); // the start-up's note about the missing record file
    for (int i = 0; i < 40 && fake.dialogs.boxes.empty(); ++i)
        advanceLevel();
    ASSERT_EQ(fake.dialogs.boxes.size(), 1u);
    startGame();
    EXPECT_EQ(fake.timers.running.at(targetTimer), 300);
    EXPECT_EQ(state.settings.targetPeriod, 300);
}

} // namespace
} // namespace kelvoro::testing
