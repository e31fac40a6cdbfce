// The eighteen predefined key sets, one per level.
#pragma once

#include <cstdint>

namespace kelvoro {

inline constexpr int level_count = 18;
inline constexpr int keyset_rows = 20;  // rows 18 and 19 hold no key set
inline constexpr int keyset_width = 95;

extern const char* const levelstring[level_count]; // level 1 first
extern int16_t cl[keyset_rows][keyset_width];       // row r: the character codes of level r + 1
extern int16_t cln[keyset_rows];                    // row lengths, 7..88 for rows 0..17

// Expands the string s into row l of cl and its length into cln[l].
void Char2Ascii(const char* s, int16_t l);

} // namespace kelvoro
