#include "app/startup.h"
#include "game/game_state.h"
#include "keyboard/deck.h"
#include "keyboard/keymap.h"
#include "keyboard/keysets.h"
#include "keyboard/random.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace kelvoro {
namespace {

class Deck : public ::testing::Test {
protected:
    Deck() { initProgram(); }

    void useOwnSet(const std::vector<int16_t>& codes)
    {
        playmode = 2;
        std::copy(codes.begin(), codes.end(), showkey);
        numshowkey = static_cast<int16_t>(codes.size());
        fillDeckForGameStart();
    }

    std::vector<int16_t> drawPass(int n)
    {
        std::vector<int16_t> drawn;
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(drawTarget());
            drawn.push_back(static_cast<int16_t>(targetkey + key_offset));
        }
        return drawn;
    }
};

TEST(ScaledIndex, MapsFifteenBitsOntoTheCount)
{
    struct Case {
        int r;
        int16_t n;
        int16_t k;
    };
    for (const Case& c : {Case{0, 7, 0}, Case{32767, 95, 94}, Case{16384, 7, 3}, Case{32767, 1, 0}, Case{4681, 7, 0},
                          Case{4682, 7, 1}})
        EXPECT_EQ(scaledIndex(c.r, c.n), c.k) << c.r << " of " << c.n;
}

TEST_F(Deck, EachPassDealsEveryCharacterOnceWhateverTheRandomValues)
{
    for (uint32_t seed : {1u, 7u, 12345u, 99999u}) {
        seedRandom(seed);
        for (int level : {1, 9, 18}) {
            startlevel = static_cast<int16_t>(level);
            fillDeckForGameStart();
            const int n = cln[level - 1];
            std::vector<int16_t> expected(cl[level - 1], cl[level - 1] + n);
            std::sort(expected.begin(), expected.end());
            for (int pass = 0; pass < 3; ++pass) {
                std::vector<int16_t> drawn = drawPass(n);
                std::sort(drawn.begin(), drawn.end());
                EXPECT_EQ(drawn, expected) << "seed " << seed << " level " << level << " pass " << pass;
                EXPECT_EQ(dyn, n);
            }
        }
    }
}

TEST_F(Deck, LastDrawOfAPassTakesThePlaceInFrontAndTheNextPassStartsFull)
{
    fillDeckForGameStart(); // level 1, seven characters
    scriptRandom({32767, 32767, 32767, 32767, 32767, 32767, 32767, 0});
    for (int i = 0; i < 6; ++i)
        drawTarget();
    EXPECT_EQ(dyn, 1);
    drawTarget();
    EXPECT_EQ(targetkey_index, 0);
    EXPECT_EQ(dyn, 7);
    drawTarget();
    EXPECT_EQ(dyn, 6);
}

TEST_F(Deck, DrawExchangesTheChosenCardWithTheLastUndrawnOne)
{
    fillDeckForGameStart(); // r f v u j m space
    scriptRandom({16384});  // k = 3: "u"
    drawTarget();
    EXPECT_EQ(targetkey_index, 3);
    EXPECT_EQ(targetkey, 'u' - key_offset);
    const int16_t after[] = {'r', 'f', 'v', ' ', 'j', 'm', 'u'};
    EXPECT_TRUE(std::equal(after, after + 7, showkey));
}

TEST_F(Deck, GameStartFillsFromTheStartingLevelOrKeepsTheOwnSet)
{
    startlevel = 3;
    fillDeckForGameStart();
    EXPECT_EQ(numshowkey, 9);
    EXPECT_EQ(dyn, 9);
    EXPECT_TRUE(std::equal(cl[2], cl[2] + 9, showkey));

    useOwnSet({'a', 's', 'd', 'f'});
    EXPECT_EQ(dyn, 4);
    std::vector<int16_t> pass = drawPass(4);
    std::sort(pass.begin(), pass.end());
    EXPECT_EQ(pass, (std::vector<int16_t>{'a', 'd', 'f', 's'}));
}

TEST_F(Deck, OneCharacterIsTheTargetEveryTime)
{
    useOwnSet({'x'});
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(drawTarget());
        EXPECT_EQ(targetkey, 'x' - key_offset);
        EXPECT_EQ(dyn, 1);
    }
}

TEST_F(Deck, AnEmptyDeckDealsNothingAndTouchesNothing)
{
    useOwnSet({});
    targetkey = 17;
    targetkey_index = 4;
    scriptRandom({20000});
    EXPECT_FALSE(drawTarget());
    EXPECT_EQ(targetkey, 17);
    EXPECT_EQ(targetkey_index, 4);
    EXPECT_EQ(dyn, 0);
    EXPECT_EQ(random15(), 20000); // no random value was taken
}

} // namespace
} // namespace kelvoro
