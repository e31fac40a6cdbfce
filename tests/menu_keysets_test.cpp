// LEVEL 1 to LEVEL 18: the key-set boxes, the check mark, and what the command does to the
// modes that hold the keyboard.
#include "tests/support/us_layout.h"
#include "core/command_ids.h"
#include "core/deck.h"
#include "core/game_state.h"
#include "core/key_sets.h"
#include "shell/command_routing.h"
#include "tests/support/game_fixture.h"

#include <algorithm>
#include <set>

namespace kelvoro {
namespace {

using testing::GameFixture;
using Checks = std::set<uint16_t>;

class LevelCommands : public GameFixture {};

// The box lists the level's characters on the chosen layout: the same keys, other characters.
TEST_F(LevelCommands, ShowTheLevelsKeysInAKeySetBox)
{
    struct Case {
        LayoutId layout;
        int16_t level;
        const char* text;
    };
    // A level stands for keys, so its text changes with the layout: the keys that type r f v u j m
    // on QWERTY type p u k g h m on Dvorak. Level 18 lists no characters and reads the same on
    // both.
    const Case cases[] = {
        {LayoutId::UsQwerty, 1, "Keys: rfvujm \n Suggestion: use index finger"},
        {LayoutId::UsQwerty, 5, "Keys: fjqazp;/ "},
        {LayoutId::UsQwerty, 10, "Keys: ~fj1234567890-=\\"},
        {LayoutId::UsQwerty, 13, "Keys: vmTGBYHNQAZP:?{}\""},
        {LayoutId::UsQwerty, 18, "Keys: All Keys "},
        {LayoutId::Dvorak, 1, "Keys: pukghm \n Suggestion: use index finger"},
        {LayoutId::Dvorak, 5, "Keys: uh'a;lsz "},
        {LayoutId::Dvorak, 10, "Keys: ~uh1234567890[]\\"},
        {LayoutId::Dvorak, 13, "Keys: kmYIXFDB\"A:LSZ?+_"},
        {LayoutId::Dvorak, 18, "Keys: All Keys "},
        {LayoutId::Colemak, 1, "Keys: ptvlnm \n Suggestion: use index finger"},
        {LayoutId::Workman, 1, "Keys: wtcfnl \n Suggestion: use index finger"},
    };
    setUpWindow(); // a layout chosen between games goes on the keys at once
    for (const Case& c : cases) {
        SCOPED_TRACE(keyboardLayout(c.layout).name);
        SCOPED_TRACE(c.level);
        routeCommand(*game, layoutCommand(c.layout));
        // Clears whatever the layout command may have shown, so that the count of one below is the
        // level command's box alone.
        fake.dialogs.boxes.clear();
        // Level ids run on from cmUserKey: level 5 is cmUserKey + 5.
        routeCommand(*game, static_cast<uint16_t>(cmUserKey + c.level));
        ASSERT_EQ(fake.dialogs.boxes.size(), 1u);
        EXPECT_EQ(fake.dialogs.boxes[0].text, QString::fromLatin1(c.text));
        EXPECT_EQ(fake.dialogs.boxes[0].caption, QStringLiteral("Key Set"));
    }
}

TEST_F(LevelCommands, MoveTheCheckMarkAndMakeTheLevelTheStartingLevel)
{
    // Choosing 5 twice shows that a level already checked stays checked and isn't switched off. 18
    // and 1 are the two ends of the range.
    for (int16_t n : {5, 5, 18, 1}) {
        SCOPED_TRACE(n);
        const auto id = static_cast<uint16_t>(cmUserKey + n);
        routeCommand(*game, id);
        EXPECT_EQ(state.settings.checkedLevelItem, id);
        // The whole set is compared, so the check on the level before must be gone and the checks
        // on speed, sound, layout and shape must still be there.
        EXPECT_EQ(fake.menu.checked, (Checks{cmModerate, id, cmSoundOn, cmFollowDesktop, cmShapeAnsi}));
        EXPECT_EQ(state.settings.startLevel, n);
        EXPECT_EQ(state.settings.keySource, KeySource::PredefinedSets);
        EXPECT_EQ(state.play.keyReceiver, KeyReceiver::Game);
    }
}

TEST_F(LevelCommands, LeaveARunningGameAndItsDeckAlone)
{
    // The running game is set up by hand: a level 1 deck with three cards left and a target timer
    // at 1000.
    state.play.running = true;
    state.play.over = false;
    fillDeckFromKeySet(state.deck, handWrittenLayout(LayoutId::UsQwerty), 1);
    state.deck.cardsLeft = 3;
    fake.timers.start(targetTimer, 1000);
    routeCommand(*game, cmLevel1 + 5 - 1);
    EXPECT_TRUE(state.play.running);
    EXPECT_EQ(fake.timers.running.at(targetTimer), 1000);
    // Level 1 fills the deck with seven characters and level 5 with nine, so a deck refilled by
    // the command would show in its size.
    EXPECT_EQ(state.deck.size, 7);
    EXPECT_EQ(state.deck.cardsLeft, 3);
}

TEST_F(LevelCommands, EndTheOwnKeySetEntryAndTheNextGameUsesTheLevel)
{
    setUpWindow();
    routeCommand(*game, cmUserKey);
    // Leaves one character in the unfinished own set, so the entry has something in it when the
    // level command ends it.
    game->typeKey('q');
    routeCommand(*game, cmLevel1 + 5 - 1);
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::Game);
    EXPECT_EQ(state.settings.keySource, KeySource::PredefinedSets);
    fillDeckForGameStart(state);
    // The deck must hold level 5's nine characters and not the single "q". The size is asserted
    // first, because the next line reads nine cards whatever the size is.
    ASSERT_EQ(state.deck.size, 9);
    EXPECT_EQ(std::u32string(state.deck.cards, 9), testing::levelKeys(5));
}

TEST_F(LevelCommands, EndABonusRoundWithoutPointsFirst)
{
    setUpWindow();
    state.play.running = true;
    state.play.over = false;
    state.play.inBonusRound = true;
    state.play.keyReceiver = KeyReceiver::BonusRound;
    // Points from before the round. They must come through unchanged, neither raised by a bonus
    // nor reset.
    state.play.score = 120;
    fake.timers.start(bonusTimer, 100);
    routeCommand(*game, cmLevel1 + 3 - 1);
    EXPECT_FALSE(state.play.inBonusRound);
    // The timer has to stop along with the round, or its ticks would go on after the round has
    // ended.
    EXPECT_FALSE(fake.timers.isRunning(bonusTimer));
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::Game);
    EXPECT_EQ(state.play.score, 120);
    EXPECT_EQ(state.settings.startLevel, 3);
}

TEST_F(LevelCommands, HandTheKeysFromTheHighScoreListBackToTheGame)
{
    setUpWindow();
    // While the list holds the keyboard, typed keys don't go to the game. Choosing a level must
    // end that, or the next game's keystrokes would miss it.
    state.play.keyReceiver = KeyReceiver::HighScoreList;
    routeCommand(*game, cmLevel1 + 2 - 1);
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::Game);
    EXPECT_EQ(state.settings.startLevel, 2);
}

} // namespace
} // namespace kelvoro
