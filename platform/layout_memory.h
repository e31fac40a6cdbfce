// The player's keyboard choice, kept between runs in the desktop's per-user settings: the layout
// by its xkb-data name (none while the game follows the desktop) and the shape when chosen.
#pragma once

#include "core/layout_choice.h"

#include <optional>

namespace kelvoro {

// The choice remembered from an earlier run, or nothing before the first choice. A layout that
// an earlier version remembered by its short id ("dvorak") comes back by its name ("us(dvorak)").
std::optional<LayoutChoice> rememberedLayoutChoice();
void rememberLayoutChoice(const LayoutChoice& choice);

// The choice a run starts with: the remembered one; before any, the desktop's layout.
LayoutChoice layoutChoiceForThisRun();

} // namespace kelvoro
