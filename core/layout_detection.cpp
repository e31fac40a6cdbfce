#include "core/layout_detection.h"

#include <algorithm>
#include <array>

namespace kelvoro {

namespace {
std::string_view firstGroup(std::string_view names)
{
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

std::optional<LayoutId> layoutForXkbRulesNames(std::string_view rulesNames)
{
    constexpr int layoutField = 2, variantField = 3;
    std::array<std::string_view, variantField + 1> fields;
    for (std::string_view& field : fields) {
        const std::size_t end = std::min(rulesNames.find('\0'), rulesNames.size());
        field = rulesNames.substr(0, end);
        rulesNames.remove_prefix(std::min(end + 1, rulesNames.size()));
    }
    return layoutForXkbNames(fields[layoutField], fields[variantField]);
}

} // namespace kelvoro
