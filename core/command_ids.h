// Command ids of the menu items.
#pragma once

#include "core/keyboard_layouts.h"

#include <cstdint>

namespace kelvoro {

inline constexpr uint16_t cm_user_define = 101;
inline constexpr uint16_t cm_about = 102;
inline constexpr uint16_t cm_very_slow = 103;
inline constexpr uint16_t cm_slow = 104;
inline constexpr uint16_t cm_moderate = 105;
inline constexpr uint16_t cm_fast = 106;
inline constexpr uint16_t cm_very_fast = 107;
inline constexpr uint16_t cm_user_key = 108;
inline constexpr uint16_t cm_level1 = 109; // LEVEL n is cm_user_key + n
inline constexpr uint16_t cm_level18 = 126;
inline constexpr uint16_t cm_help = 127;
inline constexpr uint16_t cm_sound_on = 128;
inline constexpr uint16_t cm_sound_off = 129;
inline constexpr uint16_t cm_high_scores = 130;
inline constexpr uint16_t cm_reset_high_scores = 131;
inline constexpr uint16_t cm_layout_first = 132; // Keyboard Layout items, in the layouts' order
inline constexpr uint16_t cm_layout_last = cm_layout_first + keyboard_layouts.size() - 1;

inline constexpr uint16_t layoutCommand(LayoutId layout)
{
    return static_cast<uint16_t>(cm_layout_first + static_cast<int>(layout));
}

inline constexpr uint16_t cm_statistics = 136;
static_assert(cm_layout_last < cm_statistics, "a new keyboard layout needs the ids above Statistics moved");

} // namespace kelvoro
