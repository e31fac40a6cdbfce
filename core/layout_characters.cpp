/*
 * Finds how a character is typed on a given keyboard shape, by one keystroke or by a dead key and
 * a base key.
 */
#include "core/layout_characters.h"

namespace kelvoro {

std::optional<LayoutStroke> LayoutCharacters::strokeOf(char32_t character, KeyboardShape shape) const
{
    if (character == 0)
        return std::nullopt;
    // Levels are the outer loop, so a plain key late in the order still beats a shifted one early
    // in it.
    for (KeyLevel level : keyLevels)
        for (int key = 0; key < physicalKeyCount; ++key)
            if (shapeHasKey(shape, key) && at(key, level).typed() && at(key, level).character == character)
                return LayoutStroke{key, level};
    return std::nullopt;
}

std::optional<ComposedCharacter> LayoutCharacters::composedStrokesOf(char32_t character, KeyboardShape shape) const
{
    // A single keystroke takes precedence, so a character never has both answers for one shape.
    if (strokeOf(character, shape))
        return std::nullopt;
    for (const ComposedCharacter& c : composed)
        if (c.character == character && shapeHasKey(shape, c.deadKey.key) && shapeHasKey(shape, c.base.key))
            return c;
    return std::nullopt;
}

} // namespace kelvoro
