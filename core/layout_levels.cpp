/*
 * Turns the key sets' characters into US key strokes, then reads those strokes as another layout's
 * characters.
 */
#include "core/layout_levels.h"

#include "core/key_sets.h"

#include <array>
#include <vector>

namespace kelvoro {

namespace {
using LevelStrokes = std::array<std::vector<KeyStroke>, levelCount>;

LevelStrokes strokesFromKeySets()
{
    // The stroke is dereferenced directly, so each character in levelstring must be one that US
    // QWERTY types.
    LevelStrokes levels;
    for (int l = 0; l < levelCount; ++l)
        for (const char* c = levelstring[l]; *c != 0; ++c)
            levels[l].push_back(*keyStrokeOf(LayoutId::UsQwerty, static_cast<unsigned char>(*c)));
    return levels;
}
} // namespace

std::span<const KeyStroke> levelKeyStrokes(int level)
{
    static const LevelStrokes levels = strokesFromKeySets();
    // Level 1 is index 0; at throws for a level outside the table.
    return levels.at(level - 1);
}

std::u32string levelCharacters(LayoutId layout, int level)
{
    std::u32string characters;
    for (KeyStroke stroke : levelKeyStrokes(level))
        characters += *characterAt(layout, stroke);
    return characters;
}

} // namespace kelvoro
