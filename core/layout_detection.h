// Which of our layouts the desktop's keyboard is: pure matching, so that it tests without a display.
#pragma once

#include "core/keyboard_layouts.h"
#include "core/layout_name.h"

#include <optional>
#include <string_view>

namespace kelvoro {

// The layout that an X11 desktop's layout and variant name (only the first group counts when
// the desktop lists several, "us,de" with "dvorak,"), or nothing when none of ours matches.
std::optional<LayoutId> layoutForXkbNames(std::string_view layout, std::string_view variant);

// The name xkb-data gives one of our layouts: "us", "us(dvorak)".
XkbLayoutName xkbNameOf(LayoutId layout);

} // namespace kelvoro
