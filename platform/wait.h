// The blocking pause of the game.
#pragma once

#include <cstdint>

namespace kelvoro {

// Returns once msecond milliseconds of tick count have passed; handles no window event meanwhile.
void wait(int16_t msecond);

} // namespace kelvoro
