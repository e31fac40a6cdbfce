// Command ids of the menu items.
#pragma once

#include "core/keyboard_layouts.h"

#include <cstdint>

namespace kelvoro {

inline constexpr uint16_t cmUserDefine = 101;
inline constexpr uint16_t cmAbout = 102;
inline constexpr uint16_t cmVerySlow = 103;
inline constexpr uint16_t cmSlow = 104;
inline constexpr uint16_t cmModerate = 105;
inline constexpr uint16_t cmFast = 106;
inline constexpr uint16_t cmVeryFast = 107;
inline constexpr uint16_t cmUserKey = 108;
inline constexpr uint16_t cmLevel1 = 109; // LEVEL n is cmUserKey + n
inline constexpr uint16_t cmLevel18 = 126;
inline constexpr uint16_t cmHelp = 127;
inline constexpr uint16_t cmSoundOn = 128;
inline constexpr uint16_t cmSoundOff = 129;
inline constexpr uint16_t cmHighScores = 130;
inline constexpr uint16_t cmResetHighScores = 131;
inline constexpr uint16_t cmLayoutFirst = 132; // Keyboard Layout items, in the layouts' order
inline constexpr uint16_t cmLayoutLast = cmLayoutFirst + keyboardLayouts.size() - 1;

inline constexpr uint16_t layoutCommand(LayoutId layout)
{
    return static_cast<uint16_t>(cmLayoutFirst + static_cast<int>(layout));
}

inline constexpr uint16_t cmStatistics = 136;
static_assert(cmLayoutLast < cmStatistics, "a new keyboard layout needs the ids above Statistics moved");
inline constexpr uint16_t cmAdaptive = 137;
// Keyboard Layout's items beyond the four layouts. Ids from 300 on lie beyond every id the menu
// had before them, so no older item, nor a test's stray id, can mean one of them.
inline constexpr uint16_t cmFollowDesktop = 300;
inline constexpr uint16_t cmShapeAnsi = 301;
inline constexpr uint16_t cmShapeIso = 302;

} // namespace kelvoro
