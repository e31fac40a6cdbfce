// The target's colour cycle: yellow, cyan, then green, one step a use.
#pragma once

#include "core/effects.h"

#include <cstdint>

namespace kelvoro {

Rgb targetColour(int16_t phase);        // the colour a phase draws in
int16_t nextColourPhase(int16_t phase); // the phase after it
Rgb shownTargetColour(int16_t phase);   // the colour the target now shown was drawn in

} // namespace kelvoro
