// The layouts chosen last, kept between runs in the per-user settings beside the layout in force
// (key `keyboard/recent`, by their xkb-data names).
#pragma once

#include "core/layout_name.h"

#include <vector>

namespace kelvoro {

// Newest first; names that are not layout names (a file edited by hand) are left out.
std::vector<XkbLayoutName> recentLayouts();
// Puts `chosen` first among the recent layouts and keeps the list.
void rememberRecentLayout(const XkbLayoutName& chosen);

} // namespace kelvoro
