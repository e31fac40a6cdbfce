// The window's mouse cursor and icon, kept in full colour with transparency.
#pragma once

#include <QImage>

namespace artgen {

// 32 x 32 pointing hand at the scale; the fingertip is the hot spot at (0, 0).
QImage renderCursor(int scale);

// The icon, size x size: the mascot on a key cap, with an "ABC" legend from 48 pixels up.
QImage renderIcon(int size);

}  // namespace artgen
