// LEVEL 1 to LEVEL 18: the key-set boxes, the check mark, and what the command does to the
// modes that hold the keyboard.
#include "app/menu_ids.h"
#include "game/game_state.h"
#include "keyboard/deck.h"
#include "keyboard/keysets.h"
#include "tests/support/game_fixture.h"

#include <algorithm>
#include <set>

namespace kelvoro {
namespace {

using testing::GameFixture;
using Checks = std::set<uint16_t>;

class LevelCommands : public GameFixture {};

TEST_F(LevelCommands, ShowTheLevelsKeysInAKeySetBox)
{
    struct Case {
        int16_t level;
        const char* text;
    };
    const Case cases[] = {
        {1, "Keys: rfvujm \n Suggestion: use index finger"},
        {5, "Keys: fjqazp;/ "},
        {10, "Keys: ~fj1234567890-=\\"},
        {13, "Keys: vmTGBYHNQAZP:?{}\""},
        {18, "Keys: All Keys "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        fake.dialogs.boxes.clear();
        window->Command(static_cast<uint16_t>(cm_user_key + c.level));
        ASSERT_EQ(fake.dialogs.boxes.size(), 1u);
        EXPECT_EQ(fake.dialogs.boxes[0].text, QString::fromLatin1(c.text));
        EXPECT_EQ(fake.dialogs.boxes[0].caption, QStringLiteral("Key Set"));
    }
}

TEST_F(LevelCommands, MoveTheCheckMarkAndMakeTheLevelTheStartingLevel)
{
    for (int16_t n : {5, 5, 18, 1}) {
        SCOPED_TRACE(n);
        const auto id = static_cast<uint16_t>(cm_user_key + n);
        window->Command(id);
        EXPECT_EQ(current_check_level, id);
        EXPECT_EQ(fake.menu.checked, (Checks{cm_moderate, id, cm_sound_on}));
        EXPECT_EQ(startlevel, n);
        EXPECT_EQ(playmode, 1);
        EXPECT_EQ(keymode, 1);
    }
}

TEST_F(LevelCommands, LeaveARunningGameAndItsDeckAlone)
{
    Is_ready = 1;
    Is_gameover = 0;
    fillDeckFromRow(0);
    dyn = 3;
    fake.timers.start(target_timer, 1000);
    window->CmLevel5();
    EXPECT_EQ(Is_ready, 1);
    EXPECT_EQ(fake.timers.running.at(target_timer), 1000);
    EXPECT_EQ(numshowkey, 7);
    EXPECT_EQ(dyn, 3);
}

TEST_F(LevelCommands, EndTheOwnKeySetEntryAndTheNextGameUsesTheLevel)
{
    setUpWindow();
    window->CmUserKey();
    window->keyin_user('q');
    window->CmLevel5();
    EXPECT_EQ(keymode, 1);
    EXPECT_EQ(playmode, 1);
    fillDeckForGameStart();
    ASSERT_EQ(numshowkey, 9);
    EXPECT_TRUE(std::equal(showkey, showkey + 9, cl[4]));
}

TEST_F(LevelCommands, EndABonusRoundWithoutPointsFirst)
{
    setUpWindow();
    Is_ready = 1;
    Is_gameover = 0;
    Is_bonus = 1;
    keymode = 3;
    score = 120;
    fake.timers.start(bonus_timer, 100);
    window->CmLevel3();
    EXPECT_EQ(Is_bonus, 0);
    EXPECT_FALSE(fake.timers.isRunning(bonus_timer));
    EXPECT_EQ(keymode, 1);
    EXPECT_EQ(score, 120);
    EXPECT_EQ(startlevel, 3);
}

TEST_F(LevelCommands, HandTheKeysFromTheHighScoreListBackToTheGame)
{
    setUpWindow();
    keymode = 4;
    window->CmLevel2();
    EXPECT_EQ(keymode, 1);
    EXPECT_EQ(startlevel, 2);
}

} // namespace
} // namespace kelvoro
