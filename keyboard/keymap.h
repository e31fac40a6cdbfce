// Where every printable character's key lies on the keyboard picture.
#pragma once

#include <array>
#include <cstdint>

namespace kelvoro {

struct KeyMapEntry {
    int16_t xx; // anchor of the key on the picture
    int16_t yy;
    int16_t sh; // 1 when the character is typed with Shift
};

inline constexpr int16_t key_offset = 32; // code of the first printable character; index = code - key_offset
inline constexpr int key_count = 95;      // printable characters, codes 32..126
inline constexpr int16_t charx = 19;      // the glyph's place inside the target sprite
inline constexpr int16_t chary = 24;

extern std::array<KeyMapEntry, key_count> kmap; // by character index; shift twins share xx, yy
extern const char charkey[key_count][2];        // the one-character text drawn for each index

// Stores the map of a US keyboard; run once at start-up, before any game.
void fillKeyMap();

// The character index of a typed code, or -1 for a code with no key on the picture.
inline int keyIndex(unsigned code)
{
    return code >= 32 && code <= 126 ? int(code) - key_offset : -1;
}

} // namespace kelvoro
