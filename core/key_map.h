// The printable ASCII characters as the high-score names hold them: a name's character by its
// index (code - keyOffset) and the text drawn for it.
#pragma once

#include <array>
#include <cstdint>

namespace kelvoro {

inline constexpr int16_t keyOffset = 32; // code of the first printable character; index = code - keyOffset
inline constexpr int keyCount = 95;      // printable characters, codes 32..126

extern const char keyText[keyCount][2]; // the one-character text drawn for each index

// The character index of a typed code, or -1 for a code outside the printable ASCII characters.
inline int keyIndex(char32_t code)
{
    return code >= 32 && code <= 126 ? int(code) - keyOffset : -1;
}

} // namespace kelvoro
