// The layouts and variants that the system's keyboard data lists (libxkbregistry), with the
// descriptions a desktop shows for them.
#pragma once

#include "core/layout_name.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvoro {

struct ListedLayout {
    XkbLayoutName name;
    std::string description; // "German (no dead keys)", in English as xkb-data writes it
};

// In the registry's order: each layout's basic form before its variants. Empty when the system
// has no keyboard data.
std::vector<ListedLayout> listedLayouts();

// The layout an X server's keymap calls by this description (a keymap names its groups by the
// description, not by the layout's name); the first listed when several share it.
std::optional<XkbLayoutName> layoutDescribedAs(const std::vector<ListedLayout>& listed, std::string_view description);

} // namespace kelvoro
