// Which character each key place carries: the keyboard map of a US keyboard.
#pragma once

#include "core/geometry.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kelvoro {

inline constexpr int16_t key_offset = 32; // code of the first printable character; index = code - key_offset
inline constexpr int key_count = 95;      // printable characters, codes 32..126

// The characters on the keys of one row of key places, left to right.
struct RowLegends {
    std::string_view plain;   // typed without Shift
    std::string_view shifted; // and with Shift
};
inline constexpr std::array<RowLegends, keyRows.size()> usLegends{{
    {"`1234567890-=\\", "~!@#$%^&*()_+|"},
    {"qwertyuiop[]", "QWERTYUIOP{}"},
    {"asdfghjkl;'", "ASDFGHJKL:\""},
    {"zxcvbnm,./", "ZXCVBNM<>?"},
}};

struct KeyMapEntry {
    int16_t x; // the key place that carries the character
    int16_t y;
    bool shifted; // typed with Shift
    constexpr KeyPlace place() const { return {x, y}; }
};

// The map by character index, built from the legends; shift twins share a place.
inline constexpr std::array<KeyMapEntry, key_count> makeKeyMap(const std::array<RowLegends, keyRows.size()>& legends)
{
    std::array<KeyMapEntry, key_count> map{};
    map[0] = {spaceKeyPlace.x, spaceKeyPlace.y, false};
    for (std::size_t r = 0; r < legends.size(); ++r)
        for (std::size_t c = 0; c < legends[r].plain.size(); ++c) {
            const KeyPlace at = keyPlace(int(r), int(c));
            map[legends[r].plain[c] - key_offset] = {at.x, at.y, false};
            map[legends[r].shifted[c] - key_offset] = {at.x, at.y, true};
        }
    return map;
}
inline constexpr std::array<KeyMapEntry, key_count> keyMap = makeKeyMap(usLegends);

extern const char keyText[key_count][2]; // the one-character text drawn for each index

// The character index of a typed code, or -1 for a code with no key on the picture.
inline int keyIndex(unsigned code)
{
    return code >= 32 && code <= 126 ? int(code) - key_offset : -1;
}

// A character index with a place on the keyboard map (0..94).
inline bool hasKey(int index)
{
    return index >= 0 && index < key_count;
}

} // namespace kelvoro
