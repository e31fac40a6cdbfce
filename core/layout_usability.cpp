/*
 * Walks the keys a shape has and rejects the layout at the first one that fails.
 */
#include "core/layout_usability.h"

namespace kelvoro {

namespace {
bool isLetterRowKey(int key)
{
    const KeyRowId row = physicalKeys[key].row;
    // The ISO key is exempt, so a layout that leaves it bare can still pass.
    return (row == KeyRowId::Top || row == KeyRowId::Home || row == KeyRowId::Bottom) && key != isoKey;
}
} // namespace

bool isUsableLayout(const LayoutCharacters& layout, KeyboardShape shape,
                    const std::function<bool(char32_t)>& drawable)
{
    for (int key = 0; key < physicalKeyCount; ++key) {
        if (!shapeHasKey(shape, key))
            continue;
        if (isLetterRowKey(key) && layout.at(key, KeyLevel::Plain).empty())
            return false;
        for (KeyLevel level : {KeyLevel::Plain, KeyLevel::Shift}) {
            // An empty symbol passes here; only what a key carries must be drawable.
            const KeySymbol& symbol = layout.at(key, level);
            if (!symbol.empty() && !drawable(symbol.character))
                return false;
        }
    }
    return true;
}

} // namespace kelvoro
