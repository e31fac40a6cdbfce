// The keyboard: a cap with its legends at every key place, and the modifier keys.
#pragma once

#include "core/keyboard_layouts.h"

#include <QPainter>
#include <QRect>

namespace artgen {

void drawKeyboard(QPainter &p, kelvoro::LayoutId layout);

// The Shift key at one of its two places; lit is the look while a target needs Shift.
void drawShiftKey(QPainter &p, const QRect &place, bool lit);

}  // namespace artgen
