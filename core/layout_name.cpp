#include "core/layout_name.h"

#include <algorithm>
#include <array>

namespace kelvoro {

namespace {
// The characters of xkb-data's layout and variant names; anything else is not a name, so text
// from a settings file cannot smuggle a path or an include into a keymap.
bool isNamePart(std::string_view part)
{
    return !part.empty() && part.size() <= 64 && std::ranges::all_of(part, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// Layouts of countries that type on the US keyboard itself.
constexpr std::array<std::string_view, 4> ansiLayouts{"us", "cn", "kr", "ph"};
} // namespace

std::string XkbLayoutName::text() const
{
    return variant.empty() ? layout : layout + '(' + variant + ')';
}

std::optional<XkbLayoutName> XkbLayoutName::fromText(std::string_view text)
{
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos)
        return isNamePart(text) ? std::optional(XkbLayoutName{std::string(text), {}}) : std::nullopt;
    const std::string_view layout = text.substr(0, open);
    if (!text.ends_with(')'))
        return std::nullopt;
    const std::string_view variant = text.substr(open + 1, text.size() - open - 2);
    if (!isNamePart(layout) || !isNamePart(variant))
        return std::nullopt;
    return XkbLayoutName{std::string(layout), std::string(variant)};
}

KeyboardShape usualShape(const XkbLayoutName& name)
{
    return std::ranges::find(ansiLayouts, name.layout) != ansiLayouts.end() ? KeyboardShape::Ansi
                                                                               : KeyboardShape::Iso;
}

} // namespace kelvoro
