// What every key of a keyboard layout types on each of its four levels: the plain core value that
// a layout taken from the system becomes, so that the rules never see the library it came from.
#pragma once

#include "core/keyboard_shape.h"
#include "core/layout_name.h"
#include "core/physical_keys.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kelvoro {

enum class KeyLevel : uint8_t { Plain, Shift, AltGr, ShiftAltGr };
inline constexpr int keyLevelCount = 4;
inline constexpr std::array<KeyLevel, keyLevelCount> keyLevels{KeyLevel::Plain, KeyLevel::Shift, KeyLevel::AltGr,
                                                                 KeyLevel::ShiftAltGr};

inline constexpr bool needsShift(KeyLevel level)
{
    return level == KeyLevel::Shift || level == KeyLevel::ShiftAltGr;
}
inline constexpr bool needsAltGr(KeyLevel level)
{
    return level == KeyLevel::AltGr || level == KeyLevel::ShiftAltGr;
}

// One level of one key. A dead key types nothing by itself but changes the next letter; its
// character is the accent it stands for, as a legend shows it. No character: the level is empty.
struct KeySymbol {
    char32_t character = 0;
    bool dead = false;
    constexpr bool empty() const { return character == 0; }
    // A character that one keystroke types, as a target can ask for it.
    constexpr bool typed() const { return character != 0 && !dead; }
    friend constexpr bool operator==(const KeySymbol&, const KeySymbol&) = default;
};

// A character on the keyboard: the key it lies on and the level that types it.
struct LayoutStroke {
    int key = spaceBarKey;
    KeyLevel level = KeyLevel::Plain;
    friend constexpr bool operator==(const LayoutStroke&, const LayoutStroke&) = default;
};

// A character typed with two keystrokes: a dead key, then the key of its base letter ("´" then
// "e" gives "é").
struct ComposedCharacter {
    char32_t character = 0;
    LayoutStroke deadKey;
    LayoutStroke base;
    friend constexpr bool operator==(const ComposedCharacter&, const ComposedCharacter&) = default;
};

struct LayoutCharacters {
    XkbLayoutName name;
    std::array<std::array<KeySymbol, keyLevelCount>, physicalKeyCount> keys{};
    // What the layout's dead keys compose, each character once, by the lowest levels first.
    std::vector<ComposedCharacter> composed;

    const KeySymbol& at(int key, KeyLevel level) const { return keys.at(key)[static_cast<std::size_t>(level)]; }
    const KeySymbol& at(LayoutStroke stroke) const { return at(stroke.key, stroke.level); }

    // Where one keystroke types `character` on a keyboard of this shape: the lowest level that
    // has it, and of those the first key in reading order. Keys the shape does not have (the ISO
    // key on an ANSI keyboard) and dead keys never count.
    std::optional<LayoutStroke> strokeOf(char32_t character, KeyboardShape shape) const;
    // How a character that no single keystroke types is composed on a keyboard of this shape.
    std::optional<ComposedCharacter> composedStrokesOf(char32_t character, KeyboardShape shape) const;

    friend bool operator==(const LayoutCharacters&, const LayoutCharacters&) = default;
};

} // namespace kelvoro
