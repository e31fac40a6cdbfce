/*
 * Builds the strokes of each level once per shape and reads a layout's characters off them.
 * levelsOn starts from the US strokes of levelKeyStrokes and adds the shape's extra keys and the
 * last level's AltGr strokes; levelCharacters filters the list that levelKeys hands out.
 */
#include "core/level_keys.h"

#include "core/key_sets.h"
#include "core/layout_levels.h"

#include <array>
#include <vector>

namespace kelvoro {

namespace {
using ShapeLevels = std::array<std::vector<LayoutStroke>, levelCount>;
constexpr int allKeysLevel = levelCount;

bool sameFingerAndRow(int a, int b)
{
    return physicalKeys[a].finger == physicalKeys[b].finger && physicalKeys[a].row == physicalKeys[b].row;
}

ShapeLevels levelsOn(KeyboardShape shape)
{
    ShapeLevels levels;
    for (int level = 1; level <= levelCount; ++level) {
        std::vector<LayoutStroke>& strokes = levels[level - 1];
        for (const KeyStroke us : levelKeyStrokes(level)) {
            const LayoutStroke stroke{physicalKeyOf(us.key), us.shifted ? KeyLevel::Shift : KeyLevel::Plain};
            strokes.push_back(stroke);
            // On ANSI no key passes the second test, so nothing is added. An extra key follows
            // each stroke of its finger and row, and so can be listed more than once.
            for (int extra = 0; extra < physicalKeyCount; ++extra)
                if (shapeHasKey(shape, extra) && !shapeHasKey(KeyboardShape::Ansi, extra) &&
                    sameFingerAndRow(extra, stroke.key))
                    strokes.push_back({extra, stroke.level});
        }
        // AltGr strokes come last, so a character also found on a plain or Shift level keeps its
        // earlier place in levelCharacters.
        if (level == allKeysLevel)
            for (KeyLevel altGr : {KeyLevel::AltGr, KeyLevel::ShiftAltGr})
                for (int key = 0; key < physicalKeyCount; ++key)
                    if (shapeHasKey(shape, key) && key != spaceBarKey)
                        strokes.push_back({key, altGr});
    }
    return levels;
}
} // namespace

std::span<const LayoutStroke> levelKeys(int level, KeyboardShape shape)
{
    // The order must follow the values of KeyboardShape, which index this array.
    static const std::array<ShapeLevels, 2> shapes{levelsOn(KeyboardShape::Ansi), levelsOn(KeyboardShape::Iso)};
    return shapes[static_cast<std::size_t>(shape)].at(level - 1);
}

std::u32string levelCharacters(const LayoutCharacters& layout, KeyboardShape shape, int level)
{
    std::u32string characters;
    for (const LayoutStroke stroke : levelKeys(level, shape)) {
        const KeySymbol& symbol = layout.at(stroke);
        if (symbol.typed() && characters.find(symbol.character) == std::u32string::npos)
            characters += symbol.character;
    }
    return characters;
}

} // namespace kelvoro
