#include "core/layout_characters.h"

namespace kelvoro {

std::optional<LayoutStroke> LayoutCharacters::strokeOf(char32_t character, KeyboardShape shape) const
{
    if (character == 0)
        return std::nullopt;
    for (KeyLevel level : keyLevels)
        for (int key = 0; key < physicalKeyCount; ++key)
            if (shapeHasKey(shape, key) && at(key, level).typed() && at(key, level).character == character)
                return LayoutStroke{key, level};
    return std::nullopt;
}

} // namespace kelvoro
