// The key the player pinned as the focus of adaptive games, kept between runs beside the layout.
#pragma once

#include <optional>

namespace kelvoro {

// The pinned character's code, or nothing when none is pinned (or the setting is not one).
std::optional<int> rememberedPinnedKey();
// Nothing unpins.
void rememberPinnedKey(std::optional<int> code);

} // namespace kelvoro
