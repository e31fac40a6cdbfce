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

// The place of the key that types a character on US QWERTY.
inline KeyPlace usKeyPlace(char32_t character)
{
    const TargetKeys keys = targetKeysOf(handWrittenLayout(LayoutId::UsQwerty), character).value();
    return *shapeGeometry(KeyboardShape::Ansi).keyPlaces[keys.last.key];
}

inline std::u32string levelKeys(int level, LayoutId layout = LayoutId::UsQwerty)
{
    return levelCharacters(*handWrittenLayout(layout).characters, KeyboardShape::Ansi, level);
}

} // namespace kelvoro::testing
