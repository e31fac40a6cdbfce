// The game's colours as tests read the window's pixels: red, green and blue, without alpha.
#pragma once

#include <QRgb>

namespace kelvoro::testing {

constexpr QRgb rgb(int r, int g, int b)
{
    return QRgb((r << 16) | (g << 8) | b);
}

inline constexpr QRgb black = rgb(0, 0, 0);
inline constexpr QRgb white = rgb(255, 255, 255);
inline constexpr QRgb red = rgb(255, 0, 0);
inline constexpr QRgb green = rgb(0, 255, 0);
inline constexpr QRgb blue = rgb(0, 0, 255);
inline constexpr QRgb yellow = rgb(255, 255, 0);
inline constexpr QRgb cyan = rgb(0, 255, 255);
inline constexpr QRgb magenta = rgb(255, 0, 255);

} // namespace kelvoro::testing
