// The eighteen predefined key sets, one per level, as a US keyboard types them: the levels'
// keys on every layout are the keys that type these characters there (core/level_keys.h).
#pragma once

namespace kelvoro {

inline constexpr int levelCount = 18;

extern const char* const levelstring[levelCount]; // level 1 first

} // namespace kelvoro
