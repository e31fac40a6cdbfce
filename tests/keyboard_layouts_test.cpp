/*
 * Checks the built-in keyboard layouts and the lookups that rest on them. A layout gives each
 * numbered key a plain and a shifted character; characterAt reads that table and keyStrokeOf
 * searches it backwards, so many tests go one way and return by the other. Key maps and key places
 * are compared with the same strokes. Practice levels are sets of keys, which a layout turns into
 * characters, so a level keeps its fingers while its letters change. The last tests lead from the
 * desktop's layout names to the built-in layouts and back.
 */
#include "core/layout_in_force.h"
#include "core/keyboard_layouts.h"
#include "core/key_map.h"
#include "core/key_sets.h"
#include "core/layout_detection.h"
#include "core/layout_levels.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace kelvoro {
namespace {

// Each character is narrowed to one byte, which keeps its value only for ASCII; the level
// characters compared through it are all printable ASCII.
std::string ascii(const std::u32string& s)
{
    return {s.begin(), s.end()};
}

TEST(KeyboardLayouts, ComeInMenuOrderWithTheirNames)
{
    const char* names[] = {"US QWERTY", "Dvorak", "Colemak", "Workman"};
    ASSERT_EQ(keyboardLayouts.size(), std::size(names));
    for (std::size_t i = 0; i < keyboardLayouts.size(); ++i) {
        EXPECT_EQ(keyboardLayouts[i].name, names[i]);
        // An id equals the layout's position in the table, so adding or moving a layout must keep
        // the enum and the table in the same order.
        EXPECT_EQ(static_cast<std::size_t>(keyboardLayouts[i].id), i);
    }
    EXPECT_EQ(defaultLayout, LayoutId::UsQwerty);
}

// Each key carries one unshifted and one shifted character, the space bar only the space, and
// together they are the 95 printable characters, each once.
TEST(KeyboardLayouts, EachIsAPermutationOfThePrintableCharactersOverTheKeys)
{
    for (const KeyboardLayout& layout : keyboardLayouts) {
        SCOPED_TRACE(layout.name);
        for (int row = 0; row < keyRowCount; ++row) {
            EXPECT_EQ(layout.plain[row].size(), std::size_t(keyRows[row].count)) << "row " << row;
            EXPECT_EQ(layout.shifted[row].size(), std::size_t(keyRows[row].count)) << "row " << row;
        }
        // A multiset keeps duplicates, so a character lying on two keys is seen as a count of 2. A
        // plain set would hide it.
        std::multiset<char32_t> seen;
        for (int key = 0; key < numberedKeyCount; ++key) {
            const auto plain = characterAt(layout.id, {key, false});
            const auto shifted = characterAt(layout.id, {key, true});
            ASSERT_TRUE(plain) << key;
            seen.insert(*plain);
            if (key == spaceKey) {
                EXPECT_EQ(*plain, U' ');
                EXPECT_FALSE(shifted);
            } else {
                ASSERT_TRUE(shifted) << key;
                seen.insert(*shifted);
            }
        }
        // The space bar gives one character and the other 47 keys two each, which makes 95. With
        // each printable character found once in that total, there is no room for one outside the
        // range.
        ASSERT_EQ(seen.size(), 95u);
        for (char32_t c = 32; c <= 126; ++c)
            EXPECT_EQ(seen.count(c), 1u) << char(c);
    }
}

TEST(KeyboardLayouts, FindEachCharacterOnTheKeyThatCarriesIt)
{
    for (const KeyboardLayout& layout : keyboardLayouts)
        for (char32_t c = 32; c <= 126; ++c) {
            const auto stroke = keyStrokeOf(layout.id, c);
            ASSERT_TRUE(stroke) << layout.name << " " << char(c);
            // Going from the character to its stroke and back must end at the same character,
            // which also proves that the Shift state is right.
            EXPECT_EQ(characterAt(layout.id, *stroke), c) << layout.name << " " << char(c);
        }
    EXPECT_FALSE(keyStrokeOf(LayoutId::Dvorak, U'\r'));
    EXPECT_FALSE(keyStrokeOf(LayoutId::Dvorak, U'ä'));
    // Key numbers run from 0 to numberedKeyCount - 1. The numbers just outside at both ends give
    // an empty result and must not reach the table.
    EXPECT_FALSE(characterAt(LayoutId::Dvorak, {-1, false}));
    EXPECT_FALSE(characterAt(LayoutId::Dvorak, {numberedKeyCount, false}));
}

TEST(KeyboardLayouts, PutTheirCharactersWhereTheirAnsiKeyboardsDo)
{
    struct Case {
        LayoutId layout;
        char qwerty; // the US key the character lies on
        char32_t character;
    };
    // The second column names a stroke by what it types on US QWERTY, so a capital or shifted sign
    // means the key with Shift: 'H' is Shift with the h key, where Workman has Y.
    const Case cases[] = {
        {LayoutId::Dvorak, 'f', U'u'},  {LayoutId::Dvorak, 'q', U'\''}, {LayoutId::Dvorak, 'Q', U'"'},
        {LayoutId::Dvorak, '-', U'['},  {LayoutId::Dvorak, '=', U']'},  {LayoutId::Dvorak, 'z', U';'},
        {LayoutId::Dvorak, '\'', U'-'}, {LayoutId::Dvorak, '\\', U'\\'}, {LayoutId::Dvorak, ']', U'='},
        {LayoutId::Colemak, 'k', U'e'}, {LayoutId::Colemak, ';', U'o'}, {LayoutId::Colemak, 'P', U':'},
        {LayoutId::Colemak, 'n', U'k'}, {LayoutId::Workman, 'd', U'h'}, {LayoutId::Workman, 'v', U'c'},
        {LayoutId::Workman, 'H', U'Y'}, {LayoutId::Workman, 'm', U'l'}, {LayoutId::Workman, '1', U'1'},
    };
    // The US layout turns the character into a key and a Shift state, and the other layout is then
    // read at that same stroke. The result is used unchecked, which holds because every printable
    // character has a stroke.
    for (const Case& c : cases)
        EXPECT_EQ(characterAt(c.layout, *keyStrokeOf(LayoutId::UsQwerty, c.qwerty)), c.character)
            << keyboardLayout(c.layout).name << " on " << c.qwerty;
}

// Each layout's key map puts every character on the key that carries it, with its Shift.
TEST(KeyboardLayouts, KeyMapsPlaceEachCharacterOnItsKey)
{
    for (const KeyboardLayout& layout : keyboardLayouts)
        for (char32_t c = 32; c <= 126; ++c) {
            const KeyStroke stroke = *keyStrokeOf(layout.id, c);
            const std::optional<TargetKeys> keys = targetKeysOf(handWrittenLayout(layout.id), c);
            ASSERT_TRUE(keys) << layout.name << " " << char(c);
            // The key map and the layout table number their keys separately, so the numbers are
            // not compared. What must agree is the place on the ANSI keyboard that each number
            // leads to.
            EXPECT_EQ(shapeGeometry(KeyboardShape::Ansi).keyPlaces[keys->last.key], keyPlaceOf(stroke.key))
                << layout.name << " " << char(c);
            EXPECT_EQ(needsShift(keys->last.level), stroke.shifted) << layout.name << " " << char(c);
        }
    // Dvorak's u lies where a US keyboard has f, with no Shift.
    EXPECT_EQ(keySpriteCorner(handWrittenLayout(LayoutId::Dvorak), U'u'), keySpriteCorner(handWrittenLayout(LayoutId::UsQwerty), U'f'));
    EXPECT_EQ(keyPlaceOfCharacter(LayoutId::Dvorak, U'u'), keyPlaceOfCharacter(LayoutId::UsQwerty, U'f'));
    EXPECT_EQ(keyPlaceOfCharacter(LayoutId::Colemak, U' '), spaceKeyPlace);
    EXPECT_FALSE(keyPlaceOfCharacter(LayoutId::Colemak, U'é'));
}

// The short ids name the layouts in the settings file and in other records: they never change.
TEST(KeyboardLayouts, AreFoundByTheirStableShortIds)
{
    // The ids are written out here and not taken from the table, so changing one there fails the
    // test. Records saved under the old id would no longer find their layout.
    const char* shortIds[] = {"us-qwerty", "dvorak", "colemak", "workman"};
    for (std::size_t i = 0; i < keyboardLayouts.size(); ++i)
        EXPECT_EQ(keyboardLayouts[i].shortId, shortIds[i]);
    for (const KeyboardLayout& layout : keyboardLayouts)
        EXPECT_EQ(layoutByShortId(layout.shortId), layout.id) << layout.name;
    EXPECT_FALSE(layoutByShortId(""));
    EXPECT_FALSE(layoutByShortId("azerty"));
}

TEST(LayoutLevels, LevelOneIsTheIndexFingersKeysOnEveryLayout)
{
    // Rows and columns count from 0, and row 0 is the number row. Column 3 is r, f and v on a US
    // keyboard, column 6 is u, j and m.
    const int upper = 1, home = 2, lower = 3, left = 3, right = 6;
    const KeyStroke indexFingers[] = {
        {keyNumber(upper, left)},  {keyNumber(home, left)},  {keyNumber(lower, left)},
        {keyNumber(upper, right)}, {keyNumber(home, right)}, {keyNumber(lower, right)},
        {spaceKey},
    };
    const auto strokes = levelKeyStrokes(1);
    ASSERT_EQ(strokes.size(), std::size(indexFingers));
    for (std::size_t i = 0; i < strokes.size(); ++i)
        EXPECT_EQ(strokes[i], indexFingers[i]) << i;

    // These are the same seven keys read through each layout, in the same order. The key of the US
    // f, for example, gives u on Dvorak and t on Colemak and Workman.
    const std::pair<LayoutId, std::string> characters[] = {
        {LayoutId::UsQwerty, "rfvujm "},
        {LayoutId::Dvorak, "pukghm "},
        {LayoutId::Colemak, "ptvlnm "},
        {LayoutId::Workman, "wtcfnl "},
    };
    for (const auto& [layout, expected] : characters)
        EXPECT_EQ(ascii(levelCharacters(layout, 1)), expected) << keyboardLayout(layout).name;
}

TEST(LayoutLevels, UsQwertyLevelsAreTheKeySetsAndEveryLayoutKeepsTheirSize)
{
    for (int level = 1; level <= levelCount; ++level) {
        SCOPED_TRACE(level);
        // Levels count from 1 and the array from 0, hence the minus one.
        EXPECT_EQ(ascii(levelCharacters(LayoutId::UsQwerty, level)), levelstring[level - 1]);
        for (const KeyboardLayout& layout : keyboardLayouts) {
            const std::u32string characters = levelCharacters(layout.id, level);
            EXPECT_EQ(characters.size(), std::char_traits<char>::length(levelstring[level - 1]));
            // A set drops repeats, so equal sizes mean that no character occurs twice in a level
            // on any layout.
            EXPECT_EQ(std::set<char32_t>(characters.begin(), characters.end()).size(), characters.size());
        }
    }
}

TEST(LayoutDetection, MatchesTheDesktopsLayoutNames)
{
    struct Case {
        const char* layout;
        const char* variant;
        std::optional<LayoutId> expected;
    };
    // Layout and variant are comma-separated lists whose entries belong together by position. In
    // "de,us" with ",dvorak" the first pair is plain de, so the result is empty although the
    // second pair is Dvorak. A variant with some keys elsewhere is not matched to its relative.
    const Case cases[] = {
        {"us", "", LayoutId::UsQwerty},
        {"us", "dvorak", LayoutId::Dvorak},
        {"us", "dvorak-alt-intl", LayoutId::Dvorak},
        {"us", "colemak", LayoutId::Colemak},
        {"us", "workman", LayoutId::Workman},
        {"us,de", "dvorak,nodeadkeys", LayoutId::Dvorak}, // the first group counts
        {"de,us", ",dvorak", std::nullopt},
        {"us", "colemak_dh", std::nullopt}, // other keys than Colemak's
        {"us", "dvorak-l", std::nullopt},
        {"us", "intl", std::nullopt},
        {"gb", "", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layoutForXkbNames(c.layout, c.variant), c.expected) << c.layout << "(" << c.variant << ")";
}

// The history records our layouts by these names, and the desktop's names lead back to them.
TEST(LayoutDetection, EachOfOurLayoutsHasItsXkbName)
{
    const std::pair<LayoutId, const char*> cases[] = {
        {LayoutId::UsQwerty, "us"},
        {LayoutId::Dvorak, "us(dvorak)"},
        {LayoutId::Colemak, "us(colemak)"},
        {LayoutId::Workman, "us(workman)"},
    };
    for (const auto& [layout, name] : cases) {
        const XkbLayoutName xkbName = xkbNameOf(layout);
        // The text is the layout with the variant in brackets, or the layout alone when there is
        // no variant, as for US QWERTY.
        EXPECT_EQ(xkbName.text(), name);
        // The way back has to give the same layout, or a game recorded under this name could not
        // be matched to the layout it was played on.
        EXPECT_EQ(layoutForXkbNames(xkbName.layout, xkbName.variant), layout) << name;
    }
}

} // namespace
} // namespace kelvoro
