/*
 * Checks how characters are dealt: scaledIndex turns a random value into a place, drawNextTarget
 * swaps the card at that place with the last undrawn one, and cardsLeft marks where the undrawn
 * part ends. The fixture's GameState holds the settings, deck, random source and current target
 * that these calls share. fillDeckForGameStart has to run before the first draw, since it sets up
 * cardsLeft. Tests that need an exact order script the random values, and the others compare
 * sorted passes.
 */
#include "core/deck.h"
#include "core/game_state.h"
#include "core/key_map.h"
#include "core/key_sets.h"
#include "core/random.h"
#include "tests/support/us_layout.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace kelvoro {
namespace {

class Deck : public ::testing::Test {
protected:
    GameState state;

    // The cards and the size go in before fillDeckForGameStart, which keeps an own set as it finds
    // it and counts cardsLeft from it. The copy has no bound of its own, so codes must fit the
    // deck's array.
    void useOwnSet(const std::vector<char32_t>& codes)
    {
        state.settings.keySource = KeySource::OwnSet;
        std::copy(codes.begin(), codes.end(), state.deck.cards);
        state.deck.size = static_cast<int16_t>(codes.size());
        fillDeckForGameStart(state);
    }

    std::vector<char32_t> drawPass(int n)
    {
        std::vector<char32_t> drawn;
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(drawNextTarget(state));
            drawn.push_back(state.play.target);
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
    // The results match r * n / 32768 rounded down. 16384 * 7 / 32768 is 3.5, giving 3, and the
    // step from 0 to 1 lies between 4681 * 7 = 32767 and 4682 * 7 = 32774. The top value 32767
    // must stay below n, or a draw would index past the undrawn cards.
    for (const Case& c : {Case{0, 7, 0}, Case{32767, 95, 94}, Case{16384, 7, 3}, Case{32767, 1, 0}, Case{4681, 7, 0},
                          Case{4682, 7, 1}})
        EXPECT_EQ(scaledIndex(c.r, c.n), c.k) << c.r << " of " << c.n;
}

TEST_F(Deck, EachPassDealsEveryCharacterOnceWhateverTheRandomValues)
{
    for (uint32_t seed : {1u, 7u, 12345u, 99999u}) {
        state.random.seed(seed);
        for (int level : {1, 9, 18}) {
            state.settings.startLevel = static_cast<int16_t>(level);
            fillDeckForGameStart(state);
            const std::u32string set = testing::levelKeys(level);
            const int n = int(set.size());
            std::vector<char32_t> expected(set.begin(), set.end());
            std::sort(expected.begin(), expected.end());
            // The deck is not refilled between passes, so the second and third start from the
            // order the previous one left.
            for (int pass = 0; pass < 3; ++pass) {
                std::vector<char32_t> drawn = drawPass(n);
                std::sort(drawn.begin(), drawn.end());
                EXPECT_EQ(drawn, expected) << "seed " << seed << " level " << state.play.level << " pass " << pass;
                // The draw that empties the deck also restores the count, so cardsLeft is n here
                // and not 0.
                EXPECT_EQ(state.deck.cardsLeft, n);
            }
        }
    }
}

TEST_F(Deck, LastDrawOfAPassTakesThePlaceInFrontAndTheNextPassStartsFull)
{
    fillDeckForGameStart(state); // level 1, seven characters
    // 32767 picks the highest place: 6 of 7, then 5 of 6, down to 0 of 1.
    state.random.script({32767, 32767, 32767, 32767, 32767, 32767, 32767, 0});
    for (int i = 0; i < 6; ++i)
        drawNextTarget(state);
    EXPECT_EQ(state.deck.cardsLeft, 1);
    drawNextTarget(state);
    EXPECT_EQ(state.deck.lastDrawn, 0);
    EXPECT_EQ(state.deck.cardsLeft, 7);
    drawNextTarget(state);
    EXPECT_EQ(state.deck.cardsLeft, 6);
}

TEST_F(Deck, DrawExchangesTheChosenCardWithTheLastUndrawnOne)
{
    fillDeckForGameStart(state); // r f v u j m space
    state.random.script({16384});  // k = 3: "u"
    drawNextTarget(state);
    EXPECT_EQ(state.deck.lastDrawn, 3);
    EXPECT_EQ(state.play.target, char32_t('u'));
    // Places 3 and 6 have changed over, so "u" now lies beyond the six undrawn cards and can't
    // come up again in this pass.
    const int16_t after[] = {'r', 'f', 'v', ' ', 'j', 'm', 'u'};
    EXPECT_TRUE(std::equal(after, after + 7, state.deck.cards));
}

TEST_F(Deck, GameStartFillsFromTheStartingLevelOrKeepsTheOwnSet)
{
    state.settings.startLevel = 3;
    fillDeckForGameStart(state);
    EXPECT_EQ(state.deck.size, 9);
    EXPECT_EQ(state.deck.cardsLeft, 9);
    EXPECT_EQ(std::u32string(state.deck.cards, 9), testing::levelKeys(3));

    useOwnSet({'a', 's', 'd', 'f'});
    EXPECT_EQ(state.deck.cardsLeft, 4);
    std::vector<char32_t> pass = drawPass(4);
    std::sort(pass.begin(), pass.end());
    EXPECT_EQ(pass, (std::vector<char32_t>{'a', 'd', 'f', 's'}));
}

TEST_F(Deck, OneCharacterIsTheTargetEveryTime)
{
    useOwnSet({'x'});
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(drawNextTarget(state));
        EXPECT_EQ(state.play.target, char32_t('x'));
        EXPECT_EQ(state.deck.cardsLeft, 1);
    }
}

TEST_F(Deck, AnEmptyDeckDealsNothingAndTouchesNothing)
{
    useOwnSet({});
    // Marker values that no draw has set, so a write by the refused draw would show.
    state.play.target = 17;
    state.deck.lastDrawn = 4;
    state.random.script({20000});
    EXPECT_FALSE(drawNextTarget(state));
    EXPECT_EQ(state.play.target, 17);
    EXPECT_EQ(state.deck.lastDrawn, 4);
    EXPECT_EQ(state.deck.cardsLeft, 0);
    EXPECT_EQ(state.random.next15(), 20000); // no random value was taken
}

} // namespace
} // namespace kelvoro
