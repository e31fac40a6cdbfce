// A high-score holder's name: the player's letters in UTF-8, within the record file's ten bytes.
#pragma once

#include <QString>

#include <cstddef>
#include <string>

namespace kelvoro {

// A character a name may hold: one that is seen when drawn alone in its cell (letters, digits,
// punctuation, symbols, the space), not a control, a format mark or a lone combining accent.
bool isNameCharacter(char32_t character);

// The character in UTF-8; empty for a code that is no character (a surrogate, beyond U+10FFFF).
std::string utf8Of(char32_t character);

// The bytes of the first `characters` characters of a name the game typed (valid UTF-8).
std::size_t utf8Length(const char* name, int characters);

// A stored name as the list shows it: UTF-8 as it is; bytes that are not UTF-8 (a table written
// by an older game or by hand, in Latin-1) one character each, so nothing of them is lost; a byte
// that no one can see (a control) as '?'.
QString nameText(const char* bytes, std::size_t size);

} // namespace kelvoro
