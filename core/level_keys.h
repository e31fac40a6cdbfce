// The levels as key places on every shape of keyboard, for layouts taken from the system.
#pragma once

#include "core/layout_characters.h"

#include <span>
#include <string>

namespace kelvoro {

// The strokes of level n (1..18) on a shape, in the order its key set lists them: the keys and
// Shift with which a US keyboard types the key set. A key that the shape has beyond ANSI (the
// ISO key) joins every level that trains its finger on its row, right after that finger's key,
// so the little finger that types Z on level 5 types the ISO key there too. "All Keys" (level 18)
// also holds every key's AltGr levels; the other levels leave AltGr to the player's own key set.
std::span<const LayoutStroke> levelKeys(int level, KeyboardShape shape);

// The characters that level n asks for on a layout and shape, in the same order, each once:
// a key with nothing on that level, and a dead key, which types nothing by itself, give none.
std::u32string levelCharacters(const LayoutCharacters& layout, KeyboardShape shape, int level);

} // namespace kelvoro
