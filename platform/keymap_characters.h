// A compiled XKB keymap read key by key into the game's plain layout value.
#pragma once

#include "core/layout_characters.h"

#include <cstdint>

struct xkb_keymap;

namespace kelvoro {

// What each key of the typing block types in layout (group) `group` of the keymap, on the plain,
// Shift, AltGr and Shift+AltGr levels. A level that the key does not have of its own (AltGr on a
// key with two levels gives the plain character again) stays empty.
LayoutCharacters charactersOfKeymap(xkb_keymap* keymap, uint32_t group, XkbLayoutName name);

} // namespace kelvoro
