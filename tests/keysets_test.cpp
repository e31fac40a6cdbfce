/*
 * Checks the characters of the eighteen practice levels against the rows of levelstring they are
 * built from: their number, order and range, and that none repeats within a level. Levels count
 * from 1 and rows from 0, so row r belongs to level r + 1.
 */
#include "core/key_sets.h"
#include "tests/support/us_layout.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace kelvoro {
namespace {

using testing::levelKeys;

class KeySets : public ::testing::Test {};

TEST_F(KeySets, StartUpExpandsAllEighteenRows)
{
    // The last number follows from the one before it: 36 characters in row 16 and 52 letters make
    // 88.
    const int16_t expected[levelCount] = {7, 9, 9, 9, 9, 13, 13, 15, 18, 16, 14, 16, 17, 17, 26, 33, 36, 88};
    for (int r = 0; r < levelCount; ++r)
        EXPECT_EQ(int16_t(levelKeys(r + 1, LayoutId::UsQwerty).size()), expected[r]) << "row " << r;
    EXPECT_EQ(levelKeys(1), U"rfvujm ");
}

TEST_F(KeySets, EachRowHoldsDistinctPrintableCodesInStringOrder)
{
    for (int r = 0; r < levelCount; ++r) {
        const std::u32string set = levelKeys(r + 1);
        std::set<char32_t> seen;
        for (std::size_t i = 0; i < set.size(); ++i) {
            // The cast keeps the comparison between unsigned values, whether or not plain char is
            // signed.
            EXPECT_EQ(set[i], static_cast<unsigned char>(levelstring[r][i]));
            EXPECT_GE(set[i], 32u);
            EXPECT_LE(set[i], 126u);
            // insert reports false in second when the character was already in the set, which is
            // how a repeat is found.
            EXPECT_TRUE(seen.insert(set[i]).second) << "row " << r << " repeats " << int(set[i]);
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

} // namespace
} // namespace kelvoro
