// Where each character's key lies on the picture, for every keyboard layout.
#pragma once

#include "core/geometry.h"
#include "core/keyboard_layouts.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kelvoro {

inline constexpr int16_t keyOffset = 32; // code of the first printable character; index = code - keyOffset
inline constexpr int keyCount = 95;      // printable characters, codes 32..126

struct KeyMapEntry {
    int16_t x; // the key place that carries the character
    int16_t y;
    bool shifted; // typed with Shift
    constexpr KeyPlace place() const { return {x, y}; }
};

using KeyMap = std::array<KeyMapEntry, keyCount>;

// A layout's map by character index; shift twins share a place.
inline constexpr KeyMap makeKeyMap(LayoutId layout)
{
    KeyMap map{};
    for (int key = 0; key < numberedKeyCount; ++key)
        for (bool shifted : {false, true})
            if (const std::optional<char32_t> c = characterAt(layout, {key, shifted}))
                map[*c - keyOffset] = {keyPlaceOf(key).x, keyPlaceOf(key).y, shifted};
    return map;
}

inline constexpr std::array<KeyMap, keyboardLayouts.size()> keyMaps = [] {
    std::array<KeyMap, keyboardLayouts.size()> maps{};
    for (const KeyboardLayout& layout : keyboardLayouts)
        maps[static_cast<std::size_t>(layout.id)] = makeKeyMap(layout.id);
    return maps;
}();

inline constexpr const KeyMap& keyMapOf(LayoutId layout)
{
    return keyMaps[static_cast<std::size_t>(layout)];
}

extern const char keyText[keyCount][2]; // the one-character text drawn for each index

// The character index of a typed code, or -1 for a code with no key on the picture.
inline int keyIndex(unsigned code)
{
    return code >= 32 && code <= 126 ? int(code) - keyOffset : -1;
}

// Top-left corner of the sprite on the key of a character index that hasKey(), on a layout.
inline constexpr QPoint keySpriteCorner(LayoutId layout, int index)
{
    return spriteCorner(keyMapOf(layout)[index].place());
}

// A character index with a place on the keyboard map (0..94).
inline bool hasKey(int index)
{
    return index >= 0 && index < keyCount;
}

} // namespace kelvoro
