/*
 * Walks the registry's entries in order, has each one compiled by name, and moves an entry into
 * the result only if that yields a layout which passes isUsableLayout on its usual shape.
 */
#include "platform/usable_layouts.h"

#include "core/layout_usability.h"

namespace kelvoro {

std::vector<ListedLayout> usableLayouts(SystemLayouts& layouts, const GlyphCoverage& glyphs)
{
    const auto drawable = [&](char32_t c) { return glyphs.draws(c); };
    std::vector<ListedLayout> usable;
    for (ListedLayout& listed : listedLayouts()) {
        const auto layout = layouts.layout(listed.name);
        if (layout && isUsableLayout(*layout, usualShape(listed.name), drawable))
            usable.push_back(std::move(listed));
    }
    return usable;
}

} // namespace kelvoro
