// What the desktop says about its keyboard layout.
#pragma once

#include "core/keyboard_layouts.h"

#include <optional>
#include <string>

namespace kelvoro {

// The X11 root window's _XKB_RULES_NAMES property as it is stored, or nothing when the game
// does not run on X11 or the server does not name its keyboard.
std::optional<std::string> readXkbRulesNames();

// The layout of ours that the desktop types with; US QWERTY when it cannot tell or has none of ours.
LayoutId desktopLayout();

} // namespace kelvoro
