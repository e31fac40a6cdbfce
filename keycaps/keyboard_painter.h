// The keyboard picture's keys for a layout's characters on a keyboard shape: every character key
// with its legends, the space bar, the modifier keys and the two Shift keys, in game units on any
// painter, so at any device pixel ratio.
#pragma once

#include "core/keyboard_shape.h"
#include "core/layout_characters.h"

#include <QPainter>
#include <QRect>

#include <array>
#include <vector>

namespace kelvoro {

// Up to four characters on a cap: the plain and Shift ones large on the left, or one capital
// where Shift only makes the letter upper case; the AltGr ones smaller on the right in their own
// colour. A dead key's accent shows in a colour of its own, in a dotted circle.
void drawCharacterKey(QPainter& p, const QRect& cap, const std::array<KeySymbol, keyLevelCount>& levels, bool ridge);

void drawKeyboard(QPainter& p, const LayoutCharacters& layout, KeyboardShape shape);

// The Shift key at one of its places; lit is the look while a target needs Shift.
void drawShiftKey(QPainter& p, const QRect& place, bool lit);

// The AltGr key, drawn only while lit: the picture has no place of its own for it.
void drawLitAltGrKey(QPainter& p, const QRect& place);

// Where the keyboard pictures of the layouts and the shapes differ: the caps of every character
// key of either shape, the Shift keys' places on both and the Backspace and Enter. Outside them
// every layout on every shape has the same pixels.
std::vector<QRect> layoutDependentAreas();

} // namespace kelvoro
