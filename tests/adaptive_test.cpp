// Adaptive practice on the core alone: the keys' figures and their fading, the order keys are
// given in, and the draw of targets with its cap and pinned focus.
#include "core/adaptive_draw.h"
#include "core/adaptive_practice.h"
#include "core/key_skill.h"
#include "core/layout_levels.h"
#include "core/random.h"

#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <set>

namespace kelvoro {
namespace {

const QString qwerty = QStringLiteral("us-qwerty");

struct Practised {
    char code;
    uint32_t targets;
    uint32_t failed;
    uint32_t reactionMs; // each right keystroke's
};

// A game at `speedMs` in which every target of each key that was not failed was typed right
// after `reactionMs`.
FinishedGame gameOf(std::initializer_list<Practised> keys, int speedMs = 1000, const QString& layout = qwerty)
{
    FinishedGame game;
    game.layout = layout;
    game.speed = speedMs;
    for (const Practised& key : keys) {
        CharacterTally& tally = game.perCharacter[key.code - historyFirstCode];
        tally.targets = key.targets;
        tally.targetsFailed = key.failed;
        tally.timedHits = key.targets - key.failed;
        tally.reactionMsTotal = uint64_t(tally.timedHits) * key.reactionMs;
    }
    return game;
}

// Every key of `codes` practised alike.
FinishedGame gameOfAll(std::string_view codes, uint32_t reactionMs, int speedMs = 1000)
{
    FinishedGame game = gameOf({}, speedMs);
    for (char c : codes)
        game.perCharacter[c - historyFirstCode] = {0, 0, 20, 0, 20, 20ull * reactionMs};
    return game;
}

std::string textOf(std::span<const int> codes)
{
    return std::string(codes.begin(), codes.end());
}

TEST(KeySkill, ConfidenceIsTheSpeedsReactionTimeAgainstThePlayersLoweredByFailures)
{
    struct Case {
        const char* what;
        Practised key;
        int periodMs;
        double confidence;
    } const cases[] = {
        {"half the period, never failing: just fast enough", {'f', 20, 0, 500}, 1000, 1.0},
        {"twice as fast", {'f', 20, 0, 250}, 1000, 2.0},
        {"a tenth failed", {'f', 20, 2, 500}, 1000, 0.9},
        {"a slower speed asks less", {'f', 20, 0, 500}, 2000, 2.0},
        {"too slow", {'f', 20, 0, 800}, 1000, 0.625},
        {"every target missed: no reaction time to judge", {'f', 20, 20, 0}, 1000, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeySkill skill;
        skill.addGame(gameOf({c.key}).perCharacter['f' - historyFirstCode]);
        EXPECT_TRUE(skill.isMeasured());
        EXPECT_NEAR(skill.confidence(c.periodMs), c.confidence, 1e-9);
    }
    EXPECT_FALSE(KeySkill().isMeasured());
    EXPECT_EQ(KeySkill().confidence(1000), 0.0) << "a key never typed is not confident";
}

TEST(KeySkill, OldGamesFadeWithTheKeysNewerTargets)
{
    // A game of 100 slow targets, half of them failed, then a game of n fast ones. Reaction times
    // fade over the key's right keystrokes: the 50 slow ones keep (1 - 0.5^2.5) * 0.5^(n / 20) of
    // the weight, the fast ones 1 - 0.5^(n / 20). Failures fade over its targets: (1 - 0.5^5) *
    // 0.5^(n / 20) against 1 - 0.5^(n / 20).
    struct Case {
        uint32_t fastTargets;
        double reactionMs;
        double failedShare;
    } const cases[] = {
        {0, 800, 0.5},
        {20, 580.608, 0.246032},
        {60, 442.091, 0.060784},
        {200, 400.322, 0.000473},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fastTargets);
        KeySkill skill;
        skill.addGame(gameOf({{'j', 100, 50, 800}}).perCharacter['j' - historyFirstCode]);
        if (c.fastTargets > 0)
            skill.addGame(gameOf({{'j', c.fastTargets, 0, 400}}).perCharacter['j' - historyFirstCode]);
        EXPECT_NEAR(skill.reactionMs(), c.reactionMs, 0.01);
        EXPECT_NEAR(skill.failedShare(), c.failedShare, 1e-6);
    }

    // How the targets fall into games does not matter, only how many came after.
    KeySkill oneGame, twoGames;
    oneGame.addGame(gameOf({{'j', 40, 4, 600}}).perCharacter['j' - historyFirstCode]);
    twoGames.addGame(gameOf({{'j', 20, 2, 600}}).perCharacter['j' - historyFirstCode]);
    twoGames.addGame(gameOf({{'j', 20, 2, 600}}).perCharacter['j' - historyFirstCode]);
    for (KeySkill* skill : {&oneGame, &twoGames})
        skill->addGame(gameOf({{'j', 30, 0, 300}}).perCharacter['j' - historyFirstCode]);
    EXPECT_NEAR(oneGame.reactionMs(), twoGames.reactionMs(), 1e-9);
    EXPECT_NEAR(oneGame.failedShare(), twoGames.failedShare(), 1e-12);

    // A game without the key leaves its figures as they were.
    const double before = oneGame.reactionMs();
    oneGame.addGame(CharacterTally{});
    EXPECT_EQ(oneGame.reactionMs(), before);
}

TEST(KeyGroups, ComeInTheOrderOfTheLevelsOnEveryLayout)
{
    const std::vector<std::vector<int>> qwertyGroups = keyGroupsInLevelOrder(handWrittenLayout(LayoutId::UsQwerty));
    ASSERT_GE(qwertyGroups.size(), 6u);
    EXPECT_EQ(textOf(qwertyGroups[0]), "rfvujm ");
    EXPECT_EQ(textOf(qwertyGroups[1]), "tgbyhn");
    EXPECT_EQ(textOf(qwertyGroups[2]), "edcik,");
    EXPECT_EQ(textOf(qwertyGroups[3]), "wsxol.");
    EXPECT_EQ(textOf(qwertyGroups[4]), "qazp;/");
    EXPECT_EQ(textOf(qwertyGroups[5]), "[]'") << "levels 6 to 8 bring no new key";

    for (const KeyboardLayout& layout : keyboardLayouts) {
        SCOPED_TRACE(layout.shortId);
        const std::vector<std::vector<int>> groups = keyGroupsInLevelOrder(handWrittenLayout(layout.id));
        const std::u32string level1 = levelCharacters(layout.id, 1);
        EXPECT_EQ(groups[0], std::vector<int>(level1.begin(), level1.end())) << "the same fingers first";
        std::multiset<int> all;
        for (const std::vector<int>& group : groups)
            all.insert(group.begin(), group.end());
        EXPECT_EQ(all.size(), 95u);
        EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), 95u) << "every printable character once";
    }
}

TEST(AdaptivePractice, NextKeysJoinOnceEveryKeyInPlayHasReachedConfidenceOnce)
{
    AdaptivePractice practice(handWrittenLayout(LayoutId::UsQwerty));
    EXPECT_EQ(textOf(practice.keysInPlay()), "rfvujm ");
    EXPECT_EQ(textOf(practice.nextKeys()), "tgbyhn");

    // All fast but v.
    practice.addGame(gameOf({{'r', 20, 0, 300}, {'f', 20, 0, 300}, {'v', 20, 0, 700}, {'u', 20, 0, 300},
                             {'j', 20, 0, 300}, {'m', 20, 0, 300}, {' ', 20, 0, 300}}));
    EXPECT_EQ(practice.keysInPlay().size(), 7u);
    EXPECT_TRUE(practice.hasReachedConfidence('r'));
    EXPECT_FALSE(practice.hasReachedConfidence('v'));

    // v catches up while r falls back: r has been confident once, which is enough.
    practice.addGame(gameOf({{'v', 60, 0, 300}, {'r', 60, 0, 900}}));
    EXPECT_LT(practice.skill('r').confidence(1000), 1);
    EXPECT_EQ(textOf(practice.keysInPlay()), "rfvujm tgbyhn");
    EXPECT_EQ(textOf(practice.nextKeys()), "edcik,");
    EXPECT_FALSE(practice.hasReachedConfidence('t'));
}

TEST(AdaptivePractice, KeysOnceGivenAreNeverTakenAway)
{
    AdaptivePractice practice(handWrittenLayout(LayoutId::UsQwerty));
    practice.addGame(gameOfAll("rfvujm ", 300));
    ASSERT_EQ(practice.keysInPlay().size(), 13u);
    // Every key collapses, at a far faster speed too.
    for (int i = 0; i < 10; ++i)
        practice.addGame(gameOfAll("rfvujm tgbyhn", 990, 400));
    EXPECT_EQ(textOf(practice.keysInPlay()), "rfvujm tgbyhn");
    EXPECT_TRUE(practice.hasReachedConfidence('r'));
}

TEST(AdaptivePractice, KeysAlreadyTypedWellLetTheGroupsAfterThemJoinAtOnce)
{
    AdaptivePractice practice(handWrittenLayout(LayoutId::UsQwerty));
    // A level game of the first three groups' keys, all fast.
    practice.addGame(gameOfAll("rfvujm tgbyhnedcik,", 300));
    EXPECT_EQ(textOf(practice.keysInPlay()), "rfvujm tgbyhnedcik,wsxol.");
    EXPECT_FALSE(practice.skill('w').isMeasured());
}

TEST(AdaptivePractice, TakesOnlyTheGamesOfItsLayout)
{
    AdaptivePractice practice(handWrittenLayout(LayoutId::Dvorak));
    practice.addGame(gameOfAll("rfvujm ", 300)); // on US QWERTY
    EXPECT_FALSE(practice.skill('r').isMeasured());
    EXPECT_EQ(practice.keysInPlay().size(), 7u);
}

// One game at 1000 ms: the keys in `weak` as given, the rest of level 1 at `othersMs` (400 ms:
// confidence 1.25, weight 0.8; 200 ms: confidence 2.5, weight 0.4).
AdaptivePractice practiceWith(std::initializer_list<Practised> weak, uint32_t othersMs = 400)
{
    FinishedGame game = gameOfAll("rfvujm ", othersMs);
    for (const Practised& key : weak)
        game.perCharacter[key.code - historyFirstCode] = gameOf({key}).perCharacter[key.code - historyFirstCode];
    AdaptivePractice practice(handWrittenLayout(LayoutId::UsQwerty));
    practice.addGame(game);
    return practice;
}

TEST(AdaptiveDraw, LessConfidentKeysComeMoreOftenButNoKeyTakesMoreThanAThird)
{
    // A key's weight is 1 / confidence squared: 0.64 at confidence 1.25, 1.5625 at 0.8.
    const double third = 1.0 / 3.0, confident = 0.64, slightlyWeak = 1.5625;
    struct Case {
        const char* what;
        AdaptivePractice practice;
        std::optional<int> pinned;
        int focus;
        std::map<int, double> shares; // of some keys
    } const cases[] = {
        {"nothing measured yet: all alike", AdaptivePractice(handWrittenLayout(LayoutId::UsQwerty)), {}, 'r',
         {{'r', 1.0 / 7}, {' ', 1.0 / 7}}},
        {"a slightly weak key: more than the others, below the cap", practiceWith({{'v', 20, 0, 625}}), {}, 'v',
         {{'v', slightlyWeak / (slightlyWeak + 6 * confident)}, {'r', confident / (slightlyWeak + 6 * confident)}}},
        {"a very weak key is held at a third", practiceWith({{'v', 20, 10, 2000}}), {}, 'v',
         {{'v', third}, {'r', 2.0 / 3 / 6}}},
        {"two very weak keys: a third each, the first given is the focus",
         practiceWith({{'m', 20, 15, 2000}, {'v', 20, 15, 2000}}, 200), {}, 'v',
         {{'v', third}, {'m', third}, {'r', third / 5}}},
        {"a pinned key is the focus even when confident", practiceWith({{'v', 20, 0, 625}}), 'r', 'r',
         {{'r', third}, {'v', 2.0 / 3 * slightlyWeak / (slightlyWeak + 5 * confident)}}},
        {"a pinned key not yet given is drawn too", practiceWith({{'v', 20, 0, 625}}), 'q', 'q',
         {{'q', third}, {'r', 2.0 / 3 * confident / (slightlyWeak + 6 * confident)}}},
        {"a pin that is no key is ignored", practiceWith({{'v', 20, 10, 2000}}), 200, 'v', {{'v', third}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AdaptiveDraw draw(c.practice, 1000, c.pinned);
        EXPECT_EQ(draw.focus(), c.focus);
        double total = 0;
        for (int code : draw.keys()) {
            total += draw.shareOf(code);
            EXPECT_LE(draw.shareOf(code), third + 1e-12) << char(code);
        }
        EXPECT_NEAR(total, 1, 1e-12);
        for (const auto& [code, share] : c.shares)
            EXPECT_NEAR(draw.shareOf(code), share, 1e-9) << char(code);
    }
}

TEST(AdaptiveDraw, TargetsFollowTheSharesAndTheGamesRandomSource)
{
    const AdaptiveDraw planned(practiceWith({{'v', 20, 0, 625}, {'m', 20, 10, 2000}}), 1000);
    constexpr int draws = 32768;
    AdaptiveDraw draw = planned;
    Random random;
    random.seed(7);
    std::map<int, int> drawn;
    std::vector<int> sequence;
    for (int i = 0; i < draws; ++i) {
        const int index = draw.draw(random);
        ++drawn[int(index)];
        sequence.push_back(index);
    }
    for (int code : draw.keys())
        EXPECT_NEAR(double(drawn[code]) / draws, draw.shareOf(code), 0.01) << char(code);
    EXPECT_EQ(drawn.size(), draw.keys().size());

    AdaptiveDraw again = planned;
    Random sameSeed;
    sameSeed.seed(7);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(again.draw(sameSeed), sequence[i]) << "the same seed, the same targets";

    // The random value's ends reach the first and the last key.
    Random ends;
    ends.script({0});
    EXPECT_EQ(int(AdaptiveDraw(planned).draw(ends)), planned.keys().front());
    ends.script({32767});
    EXPECT_EQ(int(AdaptiveDraw(planned).draw(ends)), planned.keys().back());
}

// A random source stuck at 0 always asks for the first key that may come: r gets exactly a
// third of the targets, rounded up, at every point of the game, and no key ever gets more.
TEST(AdaptiveDraw, ChanceNeverGivesAKeyMoreThanAThirdOfTheTargets)
{
    AdaptiveDraw draw(practiceWith({{'r', 20, 10, 2000}}), 1000);
    ASSERT_NEAR(draw.shareOf('r'), 1.0 / 3, 1e-12);
    Random stuck;
    stuck.script(std::vector<int>(300, 0));
    std::map<int, int> drawn;
    for (int n = 1; n <= 300; ++n) {
        ++drawn[int(draw.draw(stuck))];
        const int third = (n + 2) / 3;
        ASSERT_EQ(drawn['r'], third) << n << " targets";
        for (const auto& [code, count] : drawn)
            ASSERT_LE(count, third) << char(code) << " after " << n << " targets";
    }
}

} // namespace
} // namespace kelvoro
