// Adaptive play in the window: the menu item, the practice its history gives, the targets of a
// game started by GO, and the finished game going back into the practice.
#include "core/layout_detection.h"
#include "core/command_ids.h"
#include "core/geometry.h"
#include "core/key_map.h"
#include "core/key_sets.h"
#include "shell/command_routing.h"
#include "tests/game_test_support.h"

#include <set>

namespace kelvoro::testing {
namespace {

using AdaptiveGame = GameTest;
using Checks = std::set<uint16_t>;

TEST_F(AdaptiveGame, PlaysTheKeysItsHistoryGaveUntilALevelIsChosen)
{
    // Level 1's keys typed fast enough at Moderate: the second group's keys have joined.
    const std::vector<std::vector<int>> groups = keyGroupsInLevelOrder(handWrittenLayout(LayoutId::UsQwerty));
    FinishedGame played;
    played.layout = QStringLiteral("us-qwerty");
    played.speed = 1000;
    for (int code : groups[0])
        played.perCharacter[code - historyFirstCode] = {10, 0, 10, 0, 10, 3000};
    fake.history.saved.push_back(played);

    routeCommand(*game, cmAdaptive);
    routeCommand(*game, cmAdaptive);
    EXPECT_EQ(fake.history.practiceRead, 1);
    EXPECT_EQ(fake.menu.checked, (Checks{cmModerate, cmAdaptive, cmSoundOn, cmFollowDesktop, cmShapeAnsi}));

    startGame();
    std::set<int> inPlay(groups[0].begin(), groups[0].end());
    inPlay.insert(groups[1].begin(), groups[1].end());
    EXPECT_EQ(std::set<int>(state.deck.cards, state.deck.cards + state.deck.size), inPlay);
    std::set<int> drawn;
    for (int i = 0; i < 30; ++i) {
        tick();
        const int code = int(state.play.target);
        ASSERT_TRUE(inPlay.count(code)) << char(code);
        drawn.insert(code);
        clock.now += 200;
        type(static_cast<uint16_t>(code));
        clock.now += 800;
    }
    EXPECT_GT(drawn.size(), groups[0].size()) << "the new keys come too";
    click(abortButton);

    ASSERT_EQ(fake.history.saved.size(), 2u);
    const AdaptivePractice& practice = state.adaptive.practices.at(xkbNameOf(LayoutId::UsQwerty));
    for (int code : drawn) {
        SCOPED_TRACE(char(code));
        const CharacterTally& tally = fake.history.saved.back().perCharacter[code - historyFirstCode];
        EXPECT_GT(tally.timedHits, 0u);
        EXPECT_EQ(tally.reactionMsTotal, 200u * tally.timedHits);
        const bool firstGroup = std::count(groups[0].begin(), groups[0].end(), code) > 0;
        EXPECT_LT(practice.skill(code).reactionMs(), firstGroup ? 300 : 200.001);
        EXPECT_GE(practice.skill(code).reactionMs(), 199.999);
    }

    routeCommand(*game, cmLevel1 + 1);
    EXPECT_EQ(fake.menu.checked, (Checks{cmModerate, cmLevel1 + 1, cmSoundOn, cmFollowDesktop, cmShapeAnsi}));
    startGame();
    EXPECT_FALSE(state.adaptive.draw);
    const std::u32string level2 = testing::levelKeys(2);
    ASSERT_EQ(state.deck.size, level2.size());
    EXPECT_TRUE(std::equal(state.deck.cards, state.deck.cards + level2.size(), level2.begin()));
}

// The keyboard between games shows the gauges and veils the keys to come, at both densities and
// after a layout's repaint; a game, and a level chosen after it, show the bare keys.
TEST_F(AdaptiveGame, TheKeysShowTheirGaugesBetweenGamesOnly)
{
    ASSERT_TRUE(artLoaded());
    const auto keysBare = [&] {
        for (char32_t c = 32; c <= 126; ++c)
            if (region(wholeKeyCapAt(usKeyPlace(c))) != region(*window->art().background, wholeKeyCapAt(usKeyPlace(c))))
                return false;
        return true;
    };
    const QRect toCome = wholeKeyCapAt(usKeyPlace('q'));
    const QRect gauge = keyGaugeAt(wholeKeyCapAt(usKeyPlace('f')));
    const auto showsGauges = [&] {
        const qreal ratio = window->picture().devicePixelRatio();
        return region(toCome) != region(*window->art().background, toCome)
               && countColour(pixelsOf(QRect(gauge.topLeft(), QSize(gauge.width(), 1)), ratio), black)
                      == int(gauge.width() * ratio * ratio);
    };
    EXPECT_FALSE(showsGauges());
    EXPECT_TRUE(keysBare());

    routeCommand(*game, cmAdaptive);
    EXPECT_TRUE(showsGauges());
    startGame();
    EXPECT_TRUE(keysBare()) << "the countdown's keyboard";
    tick();
    click(abortButton);
    EXPECT_TRUE(showsGauges());

    routeCommand(*game, layoutCommand(LayoutId::Dvorak));
    routeCommand(*game, layoutCommand(LayoutId::UsQwerty));
    Canvas dc = window->surface(); // the repaint the layout asked for
    game->paintScreen(dc);
    EXPECT_TRUE(showsGauges());
    window->rebuildPicture(2);
    EXPECT_TRUE(showsGauges());

    routeCommand(*game, cmLevel1 + 1);
    EXPECT_TRUE(keysBare());
}

} // namespace
} // namespace kelvoro::testing
