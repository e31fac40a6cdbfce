// The keyboard layout the player chose, kept between runs in the desktop's per-user settings.
#pragma once

#include "core/keyboard_layouts.h"

#include <optional>

namespace kelvoro {

// The layout remembered from an earlier run, or nothing before the first choice.
std::optional<LayoutId> rememberedLayout();
void rememberLayout(LayoutId layout);

// The layout a run starts with: the remembered one; at the first start the desktop's, which is
// remembered from then on.
LayoutId layoutForThisRun();

} // namespace kelvoro
