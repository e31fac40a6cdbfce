// The window's mouse cursor and icon, kept in full colour with transparency.
#pragma once

#include <QImage>

namespace artgen {

// 32 x 32 pointing hand; the fingertip is the hot spot at (0, 0).
QImage renderCursor();

// 64 x 64 window icon: the mascot on a key cap.
QImage renderIcon();

}  // namespace artgen
