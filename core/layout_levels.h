// The levels by key: each level trains the same fingers on every layout.
#pragma once

#include "core/keyboard_layouts.h"

#include <span>
#include <string>

namespace kelvoro {

// The key strokes of level n (1..18), in the order its key set lists them. They come from the
// key sets as a US keyboard types them, so level 1 is the index fingers' keys on every layout.
std::span<const KeyStroke> levelKeyStrokes(int level);

// The characters of level n on a layout, in the same order.
std::u32string levelCharacters(LayoutId layout, int level);

} // namespace kelvoro
