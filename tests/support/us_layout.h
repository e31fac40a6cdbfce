// The four first layouts as the tests name them: where a character's sprite lies and what a
// level asks for on one of them, on the ANSI keyboard.
#pragma once

#include "core/layout_in_force.h"
#include "core/level_keys.h"

#include <QPoint>
#include <string>

namespace kelvoro::testing {

inline QPoint keyCorner(char32_t character, LayoutId layout = LayoutId::UsQwerty)
{
    return keySpriteCorner(handWrittenLayout(layout), character).value();
}

inline std::u32string levelKeys(int level, LayoutId layout = LayoutId::UsQwerty)
{
    return levelCharacters(*handWrittenLayout(layout).characters, KeyboardShape::Ansi, level);
}

} // namespace kelvoro::testing
