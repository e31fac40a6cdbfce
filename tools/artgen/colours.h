// The game's colour scheme; the flat colours are kept exact through quantisation.
#pragma once

#include "keycaps/key_colours.h"
#include "platform/control_buttons.h"
#include "platform/field_captions.h"

#include <QColor>
#include <QList>
#include <QRgb>

namespace artgen {
using namespace kelvoro;

inline constexpr QRgb black = 0xff000000;
inline constexpr QRgb white = 0xffffffff;
inline constexpr QRgb cyan = 0xff00ffff;   // the game paints over the sprite sources with it
inline constexpr QRgb green = 0xff00ff00;  // the game's figures for accuracy and time

inline constexpr QRgb slabRim = 0xff5d6c9c;
inline constexpr QRgb panel = kelvoro::controlPanelColour;
inline constexpr QRgb bezel = 0xff8795c0;
inline constexpr QRgb label = kelvoro::captionColour; // the titles and the fields' captions
inline constexpr QRgb cyanRim = 0xff0b8ea3;

inline constexpr QRgb backdropTop = 0xff1b2146;
inline constexpr QRgb backdropBottom = 0xff2f2b62;

// Colours that must come through quantisation unchanged: the game draws with the
// first four, and pictures drawn opaque over the background must meet it seamlessly.
inline QList<QRgb> exactColours()
{
    return {black, white, cyan, green, slab, panel, capSide, modSide, capLegend, label};
}

}  // namespace artgen
