// Speed, User Define and Sound commands: the settings they change and their check marks.
#include "core/command_ids.h"
#include "core/game_state.h"
#include "shell/command_routing.h"
#include "shell/main_menu.h"
#include "tests/support/game_fixture.h"

#include "platform/qt_services.h"

#include <QAction>
#include <QMenuBar>
#include <set>

namespace kelvoro {
namespace {

using testing::GameFixture;
using Checks = std::set<uint16_t>;

// Sends Speed, User Define, Sound and Help commands to the fixture's game, then compares
// state.settings with what the fake menu, dialogs and timers recorded. The fixture starts with
// Moderate, Level 1, sound on, follow desktop and the ANSI shape checked, so an expected set of
// marks names the untouched ones too.
class MenuSettings : public GameFixture {};

TEST_F(MenuSettings, SpeedCommandsSetTheDelayAndMoveTheCheckMark)
{
    struct Case {
        uint16_t id;
        int16_t period;
    };
    // Moderate stands last because its mark is set from the start: in first place, its mark checks
    // would pass even if the command did nothing.
    const Case cases[] = {{cmVerySlow, 3000}, {cmSlow, 2000}, {cmFast, 750}, {cmVeryFast, 500}, {cmModerate, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        routeCommand(*game, c.id);
        EXPECT_EQ(state.settings.targetPeriod, c.period);
        EXPECT_EQ(state.settings.checkedSpeedItem, c.id);
        // Comparing the whole set also catches a mark left behind, such as cmVerySlow still
        // checked after Slow.
        EXPECT_EQ(fake.menu.checked, (Checks{c.id, cmLevel1, cmSoundOn, cmFollowDesktop, cmShapeAnsi}));
    }
}

TEST_F(MenuSettings, ChoosingTheCheckedSpeedAgainKeepsItsMark)
{
    // Old and new item are the same here, so checking the new one and then unchecking the old one
    // would lose the mark.
    routeCommand(*game, cmModerate);
    EXPECT_EQ(fake.menu.checked, (Checks{cmModerate, cmLevel1, cmSoundOn, cmFollowDesktop, cmShapeAnsi}));
}

TEST_F(MenuSettings, ARunningTargetTimerKeepsItsPeriod)
{
    fake.timers.start(targetTimer, 1000);
    routeCommand(*game, cmFast);
    EXPECT_EQ(state.settings.targetPeriod, 750);
    EXPECT_EQ(fake.timers.running.at(targetTimer), 1000);
    // A restart with the old period would still show 1000 above; only the count of starts reveals
    // it.
    EXPECT_EQ(fake.timers.starts[targetTimer], 1);
}

TEST_F(MenuSettings, UserDefineReadsTheDelayAsAtolDoesAndKeepsTheLow16Bits)
{
    struct Case {
        const char* typed;
        int16_t period;
    };
    // Values wrap at 16 bits: 40000 - 65536 = -25536 and 70000 - 65536 = 4464. The 29 nines are
    // expected to saturate at the largest long, whose low 16 bits are all ones, hence -1.
    const Case cases[] = {
        {"1500", 1500},       {"a1500", 0},       {"", 0},           {"  250ms", 250},
        {"40000", -25536},    {"65536", 0},       {"70000", 4464},   {"-200", -200},
        {"+75", 75},          {" \t-0012x", -12}, {"- 5", 0},        {"99999999999999999999999999999", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Without this reset, a period left by the case before could hide a command that changed
        // nothing.
        state.settings.targetPeriod = 1000;
        fake.dialogs.speedAnswers.push_back(QString::fromLatin1(c.typed));
        routeCommand(*game, cmUserDefine);
        EXPECT_EQ(state.settings.targetPeriod, c.period);
        EXPECT_EQ(state.settings.chosenPeriod, c.period);
    }
    // A typed delay has no mark of its own, so the last chosen speed item stays checked.
    EXPECT_EQ(fake.menu.checked, (Checks{cmModerate, cmLevel1, cmSoundOn, cmFollowDesktop, cmShapeAnsi}));
    EXPECT_EQ(state.settings.checkedSpeedItem, cmModerate);
}

TEST_F(MenuSettings, UserDefineOpensWithFiveEachTime)
{
    fake.dialogs.speedAnswers = {QStringLiteral("800"), QStringLiteral("1200")};
    routeCommand(*game, cmUserDefine);
    routeCommand(*game, cmUserDefine);
    EXPECT_EQ(fake.dialogs.speedTexts, (std::vector<QString>{QStringLiteral("5"), QStringLiteral("5")}));
    EXPECT_EQ(fake.dialogs.speedCaptions[0], QStringLiteral("User Defined Speed"));
    EXPECT_EQ(state.settings.targetPeriod, 1200);
}

TEST_F(MenuSettings, CancellingUserDefineKeepsTheDelay)
{
    // Slow is chosen first so that a cancel falling back to the starting speed would show.
    routeCommand(*game, cmSlow);
    // A null QString is the fake dialog's cancel.
    fake.dialogs.speedAnswers.push_back(QString());
    routeCommand(*game, cmUserDefine);
    EXPECT_EQ(state.settings.targetPeriod, 2000);
    EXPECT_EQ(state.settings.chosenPeriod, 2000);
    EXPECT_EQ(fake.menu.checked, (Checks{cmSlow, cmLevel1, cmSoundOn, cmFollowDesktop, cmShapeAnsi}));
}

TEST_F(MenuSettings, SoundCommandsSwitchTheTunesAndTheirMarks)
{
    routeCommand(*game, cmSoundOff);
    EXPECT_FALSE(state.settings.soundOn);
    EXPECT_EQ(fake.menu.checked, (Checks{cmModerate, cmLevel1, cmSoundOff, cmFollowDesktop, cmShapeAnsi}));
    routeCommand(*game, cmSoundOff);
    EXPECT_EQ(fake.menu.checked, (Checks{cmModerate, cmLevel1, cmSoundOff, cmFollowDesktop, cmShapeAnsi}));
    routeCommand(*game, cmSoundOn);
    EXPECT_TRUE(state.settings.soundOn);
    EXPECT_EQ(fake.menu.checked, (Checks{cmModerate, cmLevel1, cmSoundOn, cmFollowDesktop, cmShapeAnsi}));
    routeCommand(*game, cmSoundOn);
    EXPECT_EQ(fake.menu.checked, (Checks{cmModerate, cmLevel1, cmSoundOn, cmFollowDesktop, cmShapeAnsi}));
}

TEST_F(MenuSettings, MenuItemsReachTheirCommandsAfterTheMenuIsBuilt)
{
    QMenuBar bar;
    QtMenuChecks checks;
    buildMainMenu(bar, *game, checks);
    game->finishStart(); // the items come with the rest of the start
    // Items are found by the command id in their data. If none carried cmFast, nothing would be
    // triggered and the checks below would fail.
    for (QAction* item : bar.findChildren<QAction*>())
        if (item->data().toInt() == cmFast)
            item->trigger();
    EXPECT_EQ(state.settings.targetPeriod, 750);
    EXPECT_EQ(state.settings.checkedSpeedItem, cmFast);
}

TEST_F(MenuSettings, HelpOpensTheHelpViewer)
{
    routeCommand(*game, cmHelp);
    EXPECT_EQ(fake.dialogs.helpShown, 1);
}

} // namespace
} // namespace kelvoro
