#include "core/key_sets.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace kelvoro {
namespace {

class KeySets : public ::testing::Test {};

TEST_F(KeySets, StartUpExpandsAllEighteenRows)
{
    const int16_t expected[levelCount] = {7, 9, 9, 9, 9, 13, 13, 15, 18, 16, 14, 16, 17, 17, 26, 33, 36, 88};
    for (int r = 0; r < levelCount; ++r)
        EXPECT_EQ(keySetOf(LayoutId::UsQwerty, r + 1).size, expected[r]) << "row " << r;
    const int16_t row0[] = {114, 102, 118, 117, 106, 109, 32};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(keySetOf(LayoutId::UsQwerty, 1).codes[i], row0[i]);
}

TEST_F(KeySets, EachRowHoldsDistinctPrintableCodesInStringOrder)
{
    for (int r = 0; r < levelCount; ++r) {
        const KeySet& set = keySetOf(LayoutId::UsQwerty, r + 1);
        std::set<int16_t> seen;
        for (int i = 0; i < set.size; ++i) {
            EXPECT_EQ(set.codes[i], static_cast<unsigned char>(levelstring[r][i]));
            EXPECT_GE(set.codes[i], 32);
            EXPECT_LE(set.codes[i], 126);
            EXPECT_TRUE(seen.insert(set.codes[i]).second) << "row " << r << " repeats " << set.codes[i];
        }
    }
}

TEST_F(KeySets, AllKeysIsLevelSeventeenFollowedByTheAlphabetInBothCases)
{
    EXPECT_EQ(std::string(levelstring[17]),
              std::string(levelstring[16]) + "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    for (char missing : std::string(" ,.:;<>"))
        EXPECT_EQ(std::string(levelstring[17]).find(missing), std::string::npos) << missing;
}

TEST_F(KeySets, ExpansionSignExtendsEightBitCharacters)
{
    const KeySet set = expandKeySet("a\xe4");
    EXPECT_EQ(set.size, 2);
    EXPECT_EQ(set.codes[1], -28);
}

} // namespace
} // namespace kelvoro
