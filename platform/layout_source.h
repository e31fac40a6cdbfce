// What a keyboard choice stands for on this system: the layout's characters from xkb-data, or
// the desktop's as it types at this moment.
#pragma once

#include "core/layout_choice.h"

namespace kelvoro {

// Following the desktop: on X11 its live keymap, asked anew each time (so a switch counts from
// the next game), on Wayland its settings, US QWERTY when none says. A layout the system lacks
// (or a system without keyboard data) gives US QWERTY. The shape is the one chosen, else the
// layout's usual one.
LayoutInForce systemLayoutFor(const LayoutChoice& choice);

} // namespace kelvoro
