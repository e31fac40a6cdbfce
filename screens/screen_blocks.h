// The blocks the game draws over the keyboard picture: patches restored from the background,
// masked sprites on the keys, the control panel and the layout's legends on the keys.
#pragma once

#include "core/effects.h"
#include "core/layout_in_force.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>

namespace kelvoro {

class Canvas;
struct ScreenArt;

// Copies the block of the background at `at` to the same place on the window.
void restoreBlock(const ScreenArt& art, Canvas& dc, QPoint at, QSize size);

// Draws a sprite over the background at `at`: the background block into the window's work
// picture, AND the mask, OR the sprite, then the result to the window. The block fits in 80 x 80.
void drawMaskedSprite(const ScreenArt& art, Canvas& dc, QPoint at, QSize size, const QImage& mask, const QImage& sprite);

// A colour of the game's rules as the canvas takes it.
inline QColor toQColor(Rgb colour)
{
    return {colour.red, colour.green, colour.blue};
}

// One character as the painters draw it, whatever its plane.
inline QString characterText(char32_t character)
{
    return QString::fromUcs4(&character, 1);
}

// What a tick shows of a target character, in its colour: its character in the preview box
// (the space as a filled well, in `wellColour`), the target sprite with the character on its key,
// and the two Shift keys, lit while it needs Shift. The preview box and the key are drawn over
// what is there, so the caller restores them first.
void showPreview(const ScreenArt& art, Canvas& dc, char32_t character, QColor colour, QColor wellColour);
void showTargetSprite(const ScreenArt& art, Canvas& dc, QPoint corner, char32_t character, QColor colour);
void showShiftKeys(const ScreenArt& art, Canvas& dc, bool lit, KeyboardShape shape);
// The AltGr key lit over the space bar, or the bar again; nothing where `lit` is empty.
void showAltGrKey(const ScreenArt& art, Canvas& dc, std::optional<bool> lit);
// The lit AltGr key on the background's block under it, at its ratio.
QImage litAltGrKey(const QImage& background);

// GO and PAUSE, each up or pressed.
void drawControlPanel(const ScreenArt& art, Canvas& dc, bool running, bool paused);

// Puts a keyboard's keys on the background, which then shows them wherever it is drawn or
// restored: a stored picture's where one shows the keyboard, else drawn at the background's ratio.
void showLayoutOnKeys(const ScreenArt& art, const LayoutInForce& layout);

} // namespace kelvoro
