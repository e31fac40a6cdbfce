/*
 * Checks where the hand-written US QWERTY layout puts each printable ASCII character and how
 * characters map to key indexes. The placing tests share usEntries, which asks targetKeysOf for
 * the key and Shift level of each character and looks the key's place up in the ANSI geometry.
 * They then look at that one map by character, by key and by row. The remaining tests cover
 * keyText and keyIndex, which number the printable codes from 32.
 */
#include "core/key_map.h"
#include "core/layout_in_force.h"

#include <gtest/gtest.h>
#include <map>
#include <utility>

namespace kelvoro {
namespace {

class KeyMap : public ::testing::Test {};

// The place of a key on the ANSI picture, and whether the character needs Shift there.
struct Entry {
    int16_t x;
    int16_t y;
    bool shifted;
};

// Where each printable ASCII character lies on US QWERTY and whether it takes Shift.
std::map<char, Entry> usEntries()
{
    const LayoutInForce us = handWrittenLayout(LayoutId::UsQwerty);
    std::map<char, Entry> entries;
    // Stopping at 126 keeps the counter within a signed char: the last increment gives 127, which
    // still fits.
    for (char c = 32; c <= 126; ++c) {
        const std::optional<TargetKeys> keys = targetKeysOf(us, char32_t(c));
        // An ASSERT cannot be used in a function that returns a value, so a missing character is
        // reported here and then skipped before keys is dereferenced.
        EXPECT_TRUE(keys && !keys->deadKey) << c;
        if (!keys)
            continue;
        const KeyPlace place = *shapeGeometry(KeyboardShape::Ansi).keyPlaces[keys->last.key];
        entries[c] = {place.x, place.y, needsShift(keys->last.level)};
    }
    return entries;
}

TEST_F(KeyMap, PlacesTheCharactersOfAUsKeyboard)
{
    struct Case {
        char character;
        Entry entry;
    };
    const Case cases[] = {
        {' ', {320, 400, 0}}, {'~', {5, 200, 1}},   {'`', {5, 200, 0}},   {'A', {95, 300, 1}},
        {'a', {95, 300, 0}},  {'"', {545, 300, 1}}, {'\\', {590, 200, 0}}, {'|', {590, 200, 1}},
        {'q', {72, 250, 0}},  {'z', {117, 350, 0}}, {'/', {522, 350, 0}}, {'?', {522, 350, 1}},
    };
    const std::map<char, Entry> entries = usEntries();
    for (const Case& c : cases) {
        const Entry& e = entries.at(c.character);
        EXPECT_EQ(e.x, c.entry.x) << c.character;
        EXPECT_EQ(e.y, c.entry.y) << c.character;
        EXPECT_EQ(e.shifted, c.entry.shifted) << c.character;
    }
}

TEST_F(KeyMap, EveryKeyButTheSpaceBarCarriesOneUnshiftedAndOneShiftedCharacter)
{
    // Counts start at zero because operator[] value-initialises a new pair. The 95 printable
    // characters spread over 47 keys with two each and the space bar with one.
    std::map<std::pair<int, int>, std::pair<int, int>> perKey; // place -> (unshifted, shifted)
    for (const auto& [c, e] : usEntries())
        (e.shifted ? perKey[{e.x, e.y}].second : perKey[{e.x, e.y}].first) += 1;
    EXPECT_EQ(perKey.size(), 48u); // 47 keys and the space bar
    for (const auto& [place, counts] : perKey) {
        if (place == std::pair{320, 400})
            EXPECT_EQ(counts, std::pair(1, 0));
        else
            EXPECT_EQ(counts, std::pair(1, 1)) << place.first << "," << place.second;
    }
}

TEST_F(KeyMap, RowsLieOnTheirLinesWithKeysFortyFivePixelsApart)
{
    // Maps each row's y to the x of its first key. The quote key at x = 545 in row 300 gives 545 -
    // 95 = 450, ten steps of 45. The space bar's row, y = 400, is left out.
    const std::map<int, int> firstAnchor{{200, 5}, {250, 72}, {300, 95}, {350, 117}};
    for (const auto& [c, e] : usEntries()) {
        if (e.y == 400)
            continue;
        ASSERT_TRUE(firstAnchor.count(e.y)) << e.y;
        EXPECT_EQ((e.x - firstAnchor.at(e.y)) % 45, 0) << e.x << "," << e.y;
    }
}

TEST_F(KeyMap, TextOfEachIndexIsItsOwnCharacter)
{
    // Each entry must be a string of exactly one character, so the terminating zero is checked
    // too.
    for (int i = 0; i < keyCount; ++i) {
        EXPECT_EQ(keyText[i][0], char(i + keyOffset));
        EXPECT_EQ(keyText[i][1], '\0');
    }
}

TEST(KeyIndex, OnlyPrintableCodesHaveAKey)
{
    EXPECT_EQ(keyIndex(32), 0);
    EXPECT_EQ(keyIndex(126), 94);
    // The codes next to the range, 31 and 127, show that both ends are exact; the larger ones must
    // not wrap round into a valid index.
    for (unsigned code : {0u, 8u, 13u, 27u, 31u, 127u, 228u, 0xffffu})
        EXPECT_EQ(keyIndex(code), -1) << code;
}

} // namespace
} // namespace kelvoro
