// The colours of the keyboard's body and of its key caps: plain, modifier and lit.
#pragma once

#include <QRgb>

namespace kelvoro {

inline constexpr QRgb slab = 0xff3a4670; // keyboard body

inline constexpr QRgb capSide = 0xffa9b2c8;
inline constexpr QRgb capFaceTop = 0xfffdfdff;
inline constexpr QRgb capFaceBottom = 0xffe2e6f0;
inline constexpr QRgb capLegend = 0xff253052;
inline constexpr QRgb modSide = 0xff62739f;
inline constexpr QRgb modFaceTop = 0xffa9bce3;
inline constexpr QRgb modFaceBottom = 0xff8ca2cf;
inline constexpr QRgb modLegend = 0xffffffff;
inline constexpr QRgb litSide = 0xffd98a1c;
inline constexpr QRgb litFaceTop = 0xfffff3a0;
inline constexpr QRgb litFaceBottom = 0xffffc93c;
inline constexpr QRgb litLegend = 0xff6a3500;
// The characters that only AltGr reaches, and the accents of dead keys.
inline constexpr QRgb altGrLegend = 0xff2f6fc4;
inline constexpr QRgb deadKeyLegend = 0xffc2361f;

} // namespace kelvoro
