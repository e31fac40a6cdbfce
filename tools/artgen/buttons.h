// The control panel's push buttons, idle and pressed.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

namespace artgen {

enum class Button { Go, Abort, Pause, Exit };

void drawButton(QPainter &p, const QRect &place, Button button, bool pressed);

// A 60 x 30 button on the control panel's colour, as the game draws it opaque.
QImage buttonPicture(Button button, bool pressed, int scale);

}  // namespace artgen
