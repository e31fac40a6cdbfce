// The eighteen predefined key sets, one per level.
#pragma once

#include "core/keyboard_layouts.h"

#include <array>
#include <cstdint>

namespace kelvoro {

inline constexpr int levelCount = 18;
inline constexpr int keysetWidth = 95;

extern const char* const levelstring[levelCount]; // level 1 first

struct KeySet {
    std::array<int16_t, keysetWidth> codes{}; // character codes, in the order of the string
    int16_t size = 0;
};

// The codes of a key-set string; eight-bit characters keep the sign their char gives them.
inline constexpr KeySet expandKeySet(const char* s)
{
    KeySet set;
    while (s[set.size] != 0) {
        set.codes[set.size] = static_cast<signed char>(s[set.size]);
        ++set.size;
    }
    return set;
}

// The key set of `level` (1..18) on a layout: the level's keys, with the characters that layout
// puts on them.
const KeySet& keySetOf(LayoutId layout, int level);

} // namespace kelvoro
