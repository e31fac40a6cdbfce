// Fixed places of the game screen that the pictures must fit (window pixels, right/bottom exclusive).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <string_view>

namespace artgen {

inline constexpr QSize screenSize{640, 450};

// A sprite over a key has its corner at (xx + 5, yy - 14); the game draws the target's
// character centred on xx + 24 with its top at yy + 10.
inline constexpr QSize keySpriteSize{40, 50};
// The cap sits inside the sprite rectangle so that a sprite hides it completely.
inline constexpr QRect keyCapAt(int xx, int yy) { return {xx + 6, yy - 10, 38, 44}; }

struct KeyRow {
    int yy;
    int firstXx;
    std::string_view plain;    // what the key types without Shift
    std::string_view shifted;  // and with Shift
};

inline constexpr int keyStep = 45;
inline constexpr std::array<KeyRow, 4> keyRows{{
    {200, 5, "`1234567890-=\\", "~!@#$%^&*()_+|"},
    {250, 72, "qwertyuiop[]", "QWERTYUIOP{}"},
    {300, 95, "asdfghjkl;'", "ASDFGHJKL:\""},
    {350, 117, "zxcvbnm,./", "ZXCVBNM<>?"},
}};
// The space's anchor is (320, 400); its bar reaches well beyond the sprite on both sides.
inline constexpr QRect spaceBar{275, 390, 150, 44};

inline constexpr QSize shiftSize{40, 40};
inline constexpr std::array<QPoint, 2> shiftPlaces{{{75, 360}, {575, 360}}};

inline constexpr QSize buttonSize{60, 30};
inline constexpr QPoint goPlace{8, 303};
inline constexpr QPoint abortPlace{7, 335};
inline constexpr QPoint pausePlace{8, 367};
inline constexpr QRect exitArea{7, 410, 52, 30};
inline constexpr QRect controlPanel{2, 296, 69, 150};

inline constexpr QRect earArea{280, 0, 70, 40};

// The game cuts the two live sprites out of these blocks at its first paint and then
// paints them cyan with a pixel more above and to the left, so the stage around them is cyan.
inline constexpr QPoint targetSource{230, 54};
inline constexpr QPoint rightSource{366, 54};
inline constexpr QRect cyanPanel{221, 46, 195, 65};
inline constexpr QRect previewBox{291, 50, 60, 60};
inline constexpr QRect previewWell{293, 50, 49, 48};

// The time-out bar blackens the strip from the left in 100-pixel steps ending at
// x 110, 210, ... 610; one mark must vanish with each step.
inline constexpr QRect timeStrip{40, 117, 570, 70};
inline constexpr int timeMarkCount = 6;
inline constexpr int timeMarkCentre(int i) { return 75 + 100 * i; }
// The bonus round turns this band into its own black display.
inline constexpr QRect bonusBand{16, 117, 615, 71};

// Number fields: the game writes five characters right-aligned with the top at y.
inline constexpr QRect scoreBox{20, 62, 196, 40};
inline constexpr QRect highScoreBox{424, 62, 196, 40};
inline constexpr QRect levelBox{128, 408, 143, 29};
// The bonus round blacks out exactly this box and writes its clock into it.
inline constexpr QRect accuracyBox{430, 408, 165, 29};

inline constexpr QRect keyboardSlab{2, 112, 636, 336};

}  // namespace artgen
