// Keyboard layouts: which character each key of the picture carries, without and with Shift.
// Pure data, shared by the game, the art generator and the tests.
#pragma once

#include "core/geometry.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace kelvoro {

// The picture's 47 character keys are numbered row by row from the left, the space bar last.
// The number row holds 14 keys because the picture puts the backslash key at its right end.
inline constexpr int keyRowCount = int(keyRows.size());
inline constexpr int characterKeyCount = [] {
    int keys = 0;
    for (const KeyRow& row : keyRows)
        keys += row.count;
    return keys;
}();
inline constexpr int spaceKey = characterKeyCount;
inline constexpr int numberedKeyCount = characterKeyCount + 1; // with the space bar

inline constexpr int keyNumber(int row, int column)
{
    int key = column;
    for (int r = 0; r < row; ++r)
        key += keyRows[r].count;
    return key;
}

// Where a numbered key lies on the picture.
inline constexpr KeyPlace keyPlaceOf(int key)
{
    for (int row = 0; row < keyRowCount; ++row) {
        if (key < keyRows[row].count)
            return keyPlace(row, key);
        key -= keyRows[row].count;
    }
    return spaceKeyPlace;
}

// The key of the typing block that a numbered key of the picture is: the same order, without the
// ISO key, which the US picture does not have.
inline constexpr int physicalKeyOf(int key)
{
    return key < isoKey ? key : key + 1;
}
static_assert([] {
    for (int key = 0; key < numberedKeyCount; ++key)
        if (shapeGeometry(KeyboardShape::Ansi).keyPlaces[physicalKeyOf(key)] != keyPlaceOf(key))
            return false;
    return true;
}(), "the US picture's keys lie where the ANSI shape has them");

// The home row's keys under the index fingers carry a ridge that fingers find without looking.
inline constexpr bool hasHomeRidge(int key)
{
    constexpr int homeRow = 2;
    return key == keyNumber(homeRow, 3) || key == keyNumber(homeRow, 6);
}

// One character on the keyboard: the key it lies on and whether it takes Shift.
struct KeyStroke {
    int key = spaceKey;
    bool shifted = false;
    friend constexpr bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// In menu order; the first is the default.
enum class LayoutId { UsQwerty, Dvorak, Colemak, Workman };

struct KeyboardLayout {
    LayoutId id;
    std::string_view name;        // the menu item
    // A stable short id: how the choice is remembered and how other records name the layout of a
    // game. Never changes once released.
    std::string_view shortId;
    std::string_view background;  // the game screen's picture with this layout's legends on the keys
    // How an X11 desktop names it: the layout and the variants whose plain and shifted
    // characters are exactly ours (dead keys and AltGr levels aside).
    std::string_view xkbLayout;
    std::span<const std::string_view> xkbVariants;
    // Per picture row, left to right. Characters are char32_t so that a layout beyond ASCII
    // fits the same shape.
    std::array<std::u32string_view, keyRowCount> plain;
    std::array<std::u32string_view, keyRowCount> shifted;
};

namespace layout_tables {
inline constexpr std::string_view qwertyVariants[] = {""};
inline constexpr std::string_view dvorakVariants[] = {"dvorak", "dvorak-intl", "dvorak-alt-intl"};
inline constexpr std::string_view colemakVariants[] = {"colemak"};
inline constexpr std::string_view workmanVariants[] = {"workman", "workman-intl"};
} // namespace layout_tables

// Each layout's characters sit where that layout puts them on an ANSI keyboard; the character of
// the ANSI backslash key goes to the end of the number row, as the picture draws that key.
inline constexpr std::array<KeyboardLayout, 4> keyboardLayouts{{
    {LayoutId::UsQwerty, "US QWERTY", "us-qwerty", "back_bitmap", "us", layout_tables::qwertyVariants,
     {U"`1234567890-=\\", U"qwertyuiop[]", U"asdfghjkl;'", U"zxcvbnm,./"},
     {U"~!@#$%^&*()_+|", U"QWERTYUIOP{}", U"ASDFGHJKL:\"", U"ZXCVBNM<>?"}},
    {LayoutId::Dvorak, "Dvorak", "dvorak", "back_bitmap_dvorak", "us", layout_tables::dvorakVariants,
     {U"`1234567890[]\\", U"',.pyfgcrl/=", U"aoeuidhtns-", U";qjkxbmwvz"},
     {U"~!@#$%^&*(){}|", U"\"<>PYFGCRL?+", U"AOEUIDHTNS_", U":QJKXBMWVZ"}},
    {LayoutId::Colemak, "Colemak", "colemak", "back_bitmap_colemak", "us", layout_tables::colemakVariants,
     {U"`1234567890-=\\", U"qwfpgjluy;[]", U"arstdhneio'", U"zxcvbkm,./"},
     {U"~!@#$%^&*()_+|", U"QWFPGJLUY:{}", U"ARSTDHNEIO\"", U"ZXCVBKM<>?"}},
    {LayoutId::Workman, "Workman", "workman", "back_bitmap_workman", "us", layout_tables::workmanVariants,
     {U"`1234567890-=\\", U"qdrwbjfup;[]", U"ashtgyneoi'", U"zxmcvkl,./"},
     {U"~!@#$%^&*()_+|", U"QDRWBJFUP:{}", U"ASHTGYNEOI\"", U"ZXMCVKL<>?"}},
}};

inline constexpr LayoutId defaultLayout = LayoutId::UsQwerty;

inline constexpr const KeyboardLayout& keyboardLayout(LayoutId id)
{
    return keyboardLayouts[static_cast<std::size_t>(id)];
}

// The character a key types, or nothing (the space bar has no shifted character).
inline constexpr std::optional<char32_t> characterAt(LayoutId id, KeyStroke stroke)
{
    if (stroke.key < 0 || stroke.key >= numberedKeyCount)
        return std::nullopt;
    if (stroke.key == spaceKey)
        return stroke.shifted ? std::nullopt : std::optional<char32_t>(U' ');
    const KeyboardLayout& layout = keyboardLayout(id);
    int column = stroke.key;
    for (int row = 0; row < keyRowCount; ++row) {
        if (column < keyRows[row].count)
            return (stroke.shifted ? layout.shifted : layout.plain)[row][column];
        column -= keyRows[row].count;
    }
    return std::nullopt;
}

// Where a character lies in a layout, or nothing when the layout has no key for it.
inline constexpr std::optional<KeyStroke> keyStrokeOf(LayoutId id, char32_t character)
{
    for (int key = 0; key < numberedKeyCount; ++key)
        for (bool shifted : {false, true})
            if (characterAt(id, {key, shifted}) == character)
                return KeyStroke{key, shifted};
    return std::nullopt;
}

// Where a character's key lies on the picture in a layout, or nothing when the layout has none.
inline constexpr std::optional<KeyPlace> keyPlaceOfCharacter(LayoutId id, char32_t character)
{
    const std::optional<KeyStroke> stroke = keyStrokeOf(id, character);
    return stroke ? std::optional<KeyPlace>(keyPlaceOf(stroke->key)) : std::nullopt;
}

// The layout of a short id, or nothing for an unknown one.
inline constexpr std::optional<LayoutId> layoutByShortId(std::string_view shortId)
{
    for (const KeyboardLayout& layout : keyboardLayouts)
        if (layout.shortId == shortId)
            return layout.id;
    return std::nullopt;
}

} // namespace kelvoro
