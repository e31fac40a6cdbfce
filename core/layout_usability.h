// Which of the system's layouts the game can offer a player.
#pragma once

#include "core/layout_characters.h"

#include <functional>

namespace kelvoro {

// Usable: every key of the three letter rows types a character without modifiers, and every
// character on the plain and Shift levels of the shape's keys, dead keys' accents included, is
// one the game can draw. Characters that only AltGr reaches need not be: a layout's third level
// often holds rare signs, and those without a glyph are simply never targets.
bool isUsableLayout(const LayoutCharacters& layout, KeyboardShape shape,
                    const std::function<bool(char32_t)>& drawable);

} // namespace kelvoro
