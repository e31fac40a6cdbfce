// The keyboard layouts a player chose last, newest first, which the Keyboard Layout menu offers.
#pragma once

#include "core/layout_name.h"

#include <cstddef>
#include <vector>

namespace kelvoro {

inline constexpr std::size_t recentLayoutCount = 4;

// `recent` with `chosen` put first: once each, the oldest dropped beyond the count.
std::vector<XkbLayoutName> withRecentLayout(const std::vector<XkbLayoutName>& recent, const XkbLayoutName& chosen);

} // namespace kelvoro
