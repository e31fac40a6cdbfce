// The control panel's push buttons with their English words, for the colour table: the game
// draws the buttons itself, in the language in force.
#pragma once

#include "platform/control_buttons.h"

#include <QImage>

namespace artgen {

// A button on the control panel's colour at its own size, with its English word.
QImage buttonPicture(kelvoro::ControlButton button, bool pressed, int scale);

}  // namespace artgen
