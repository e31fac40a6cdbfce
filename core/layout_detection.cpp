/*
 * Matches xkb names against the keyboardLayouts table and builds a layout's name from its entry.
 */
#include "core/layout_detection.h"

#include <algorithm>

namespace kelvoro {

namespace {
std::string_view firstGroup(std::string_view names)
{
    // Without a comma, find gives npos and the whole text stays; ",dvorak" gives the empty, basic
    // variant.
    return names.substr(0, names.find(','));
}
} // namespace

std::optional<LayoutId> layoutForXkbNames(std::string_view layout, std::string_view variant)
{
    layout = firstGroup(layout);
    variant = firstGroup(variant);
    for (const KeyboardLayout& candidate : keyboardLayouts)
        if (candidate.xkbLayout == layout &&
            std::ranges::find(candidate.xkbVariants, variant) != candidate.xkbVariants.end())
            return candidate.id;
    return std::nullopt;
}

XkbLayoutName xkbNameOf(LayoutId layout)
{
    const KeyboardLayout& known = keyboardLayout(layout);
    return {std::string(known.xkbLayout), std::string(known.xkbVariants.front())};
}

} // namespace kelvoro
