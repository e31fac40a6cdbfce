// Where everything lies on the 640 x 450 game screen: key places, buttons, number fields, sprite
// places, the time-out strip and the preview box. The game, the art generator and the tests all
// read them here. Window pixels; a QRect's right and bottom are inclusive as Qt counts them.
#pragma once

#include "core/keyboard_shape.h"
#include "core/physical_keys.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <cstdint>
#include <optional>

namespace kelvoro {

inline constexpr QSize screenSize{640, 450};
// Where the title picture shows, on the title screen and the about screen.
inline constexpr QRect titleArea{160, 120, 320, 240};

// --- Key places -------------------------------------------------------------------------------
// A key place is the anchor of one key of the keyboard picture. Which character a key carries
// is the business of the keyboard in force (core/layout_in_force.h); the places stay whatever the layout.
struct KeyPlace {
    int16_t x;
    int16_t y;
    constexpr bool operator==(const KeyPlace&) const = default;
};

// The four rows of 47 keys, each key keyStep pixels right of the one before.
struct KeyRow {
    int16_t y;
    int16_t firstX;
    int count;
};
inline constexpr int keyStep = 45;
inline constexpr std::array<KeyRow, 4> keyRows{{{200, 5, 14}, {250, 72, 12}, {300, 95, 11}, {350, 117, 10}}};
inline constexpr KeyPlace spaceKeyPlace{320, 400};

inline constexpr KeyPlace keyPlace(int row, int column)
{
    return {static_cast<int16_t>(keyRows[row].firstX + keyStep * column), keyRows[row].y};
}

// --- Sprites on the keys ----------------------------------------------------------------------
// The target and right sprites, and every key patch restored from the background.
inline constexpr QSize keySpriteSize{40, 50};
// The wrong sprite is shorter.
inline constexpr QSize wrongSpriteSize{40, 40};
// A sprite over a key has its corner here.
inline constexpr QPoint spriteCorner(KeyPlace key)
{
    return {key.x + 5, key.y - 14};
}
// The target's character is centred at this offset from the sprite's corner, its top there.
inline constexpr QPoint spriteGlyph{19, 24};
// The cap sits inside the sprite rectangle so that a sprite hides it completely.
inline constexpr QRect keyCapAt(KeyPlace key)
{
    return {key.x + 6, key.y - 10, 38, 44};
}
// The space's bar reaches well beyond the sprite on both sides.
inline constexpr QRect spaceBar{275, 390, 150, 44};
// The whole cap of the key at a place, the space by its bar.
inline constexpr QRect wholeKeyCapAt(KeyPlace key)
{
    return key == spaceKeyPlace ? spaceBar : keyCapAt(key);
}
// A key's confidence gauge lies along the front of its cap, below the face and its legends.
inline constexpr QRect keyGaugeAt(const QRect& cap)
{
    constexpr int width = 30;
    constexpr int height = 5;
    return {cap.x() + (cap.width() - width) / 2, cap.y() + cap.height() - height - 1, width, height};
}

// The two Shift keys light up while the target needs Shift.
inline constexpr QSize shiftSize{40, 40};
inline constexpr std::array<QPoint, 2> shiftPlaces{{{75, 360}, {575, 360}}};
// The picture has no key right of the space bar: AltGr lights as a key over the bar's right end,
// where the right Alt lies on a real keyboard, while the target needs it.
inline constexpr QRect altGrPlace{385, 390, 40, 44};

// --- Keyboard shapes ----------------------------------------------------------------------------
// Where each key of the typing block lies (by its index in core/physical_keys.h) and where the
// keys that type nothing are drawn. The US picture is the ANSI shape; on the ISO shape every key
// of the ANSI one keeps its place.
struct ShapeGeometry {
    std::array<std::optional<KeyPlace>, physicalKeyCount> keyPlaces{}; // none: the shape lacks the key
    std::array<QPoint, 2> shiftPlaces{};
    QRect tabKey, capsLockKey, backspaceKey; // an empty backspace: the shape has no room for it
    // The Enter key in the home row and, on a tall Enter, its part in the top row (else empty).
    QRect enterKey, enterUpperPart;
};

namespace shape_tables {
// The rows of the picture hold the keys in the order of the key table, BKSL ending the number row.
inline constexpr ShapeGeometry ansi = [] {
    ShapeGeometry shape{{}, shiftPlaces, {11, 240, 61, 44}, {74, 290, 24, 44}, {617, 240, 20, 44}, {596, 290, 41, 44}, {}};
    std::array<int, 4> column{};
    for (int key = 0; key < physicalKeyCount; ++key) {
        const int row = static_cast<int>(physicalKeys[key].row);
        if (key == isoKey)
            continue;
        shape.keyPlaces[key] = row < int(keyRows.size()) ? keyPlace(row, column[row]++) : spaceKeyPlace;
    }
    return shape;
}();

// The ISO key takes the left Shift's place, one step left of the key where US has Z. Left of it
// lie the game's buttons, so that Shift moves below it, beside the level field. The tall Enter
// takes the top row's end, where the narrow Backspace was: right of the home row there is no room
// for a key between its last key and the Enter, so BKSL keeps the place the US picture gives it.
inline constexpr ShapeGeometry iso = [] {
    ShapeGeometry shape = ansi;
    constexpr int bottomRow = 3;
    shape.keyPlaces[isoKey] = keyPlace(bottomRow, -1);
    shape.shiftPlaces[0] = {75, 395};
    shape.enterUpperPart = ansi.backspaceKey;
    shape.backspaceKey = {};
    return shape;
}();
} // namespace shape_tables

inline constexpr const ShapeGeometry& shapeGeometry(KeyboardShape shape)
{
    return shape == KeyboardShape::Iso ? shape_tables::iso : shape_tables::ansi;
}

// --- Buttons ----------------------------------------------------------------------------------
inline constexpr QSize buttonSize{60, 30};
inline constexpr QPoint goPlace{8, 303};
inline constexpr QPoint abortPlace{7, 335};
inline constexpr QPoint pausePlace{8, 367};
inline constexpr QRect exitArea{7, 410, 52, 30};
inline constexpr QRect controlPanel{2, 296, 69, 150};

// Where a press works a button: strictly inside, so a press on the border line is outside.
struct ClickArea {
    int left, top, right, bottom;
    constexpr bool contains(QPoint pt) const
    {
        return left < pt.x() && pt.x() < right && top < pt.y() && pt.y() < bottom;
    }
    constexpr QPoint centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};
inline constexpr ClickArea goClick{8, 303, 60, 324};
inline constexpr ClickArea abortClick{7, 335, 59, 355};
inline constexpr ClickArea pauseClick{8, 367, 60, 387};
inline constexpr ClickArea exitClick{7, 410, 59, 440};
// A point inside each button that starts, pauses or aborts a game: a key that stands for a
// button presses it there, so it goes through the click handler itself.
inline constexpr QPoint goPress = goClick.centre();
inline constexpr QPoint abortPress = abortClick.centre();
inline constexpr QPoint pausePress = pauseClick.centre();

// --- The ear, the two live sprites and the preview box -----------------------------------------
inline constexpr QRect earArea{280, 0, 70, 40};
// Restored after a right keystroke: a little more than the lowered ear.
inline constexpr QRect earPatch{280, 0, 71, 41};

// The game cuts the two live sprites out of these blocks at its first paint and then
// paints them cyan with a pixel more above and to the left, so the stage around them is cyan.
inline constexpr QPoint targetSource{230, 54};
inline constexpr QPoint rightSource{366, 54};
inline constexpr QRect cyanPanel{221, 46, 195, 65};

// The preview of the current target above the keyboard: restored at each tick, the character
// centred at previewGlyph, the space shown as a filled well.
inline constexpr QRect previewBox{291, 50, 60, 60};
inline constexpr QRect previewWell{293, 50, 49, 48};
inline constexpr QPoint previewGlyph{317, 46};

// --- The time-out strip -----------------------------------------------------------------------
// The time-out bar blackens the strip from the left in timeStep-pixel steps ending at
// x 110, 210, ... 610; one mark vanishes with each step.
inline constexpr QRect timeStrip{40, 117, 570, 70};
inline constexpr int timeStep = 100;
inline constexpr int timeMarkCount = 6;
inline constexpr int timeMarkCentre(int i)
{
    return 75 + timeStep * i;
}
// The bonus round turns this band into its own black display.
inline constexpr QRect bonusBand{16, 117, 615, 71};
// The black panel a bonus round opens over the strip for its line, marker and call.
inline constexpr QRect bonusPanel{16, 118, 615, 70};

// --- Number fields ----------------------------------------------------------------------------
// The game writes each number right-aligned against its anchor, with the top at the anchor's y.
inline constexpr QPoint scoreAnchor{210, 72};
inline constexpr QPoint highScoreAnchor{610, 72};
inline constexpr QPoint levelAnchor{265, 413};
inline constexpr QPoint accuracyAnchor{592, 413}; // also the bonus clock
// The black field behind the accuracy and the bonus clock.
inline constexpr QRect accuracyField{538, 413, 55, 23};

// The frames around the number fields on the background.
inline constexpr QRect scoreBox{20, 62, 196, 40};
inline constexpr QRect highScoreBox{424, 62, 196, 40};
inline constexpr QRect levelBox{128, 408, 143, 29};
// The bonus round blacks out exactly this box and writes its clock into it.
inline constexpr QRect accuracyBox{430, 408, 165, 29};

// Each field's caption stands in this room, left of the figure's widest cell, centred on the
// field's height: a longer caption is drawn smaller to fit it.
inline constexpr QRect scoreCaption{scoreBox.left() + 8, scoreBox.top(), 120, scoreBox.height()};
inline constexpr QRect highScoreCaption{highScoreBox.left() + 8, highScoreBox.top(), 118, highScoreBox.height()};
inline constexpr QRect levelCaption{levelBox.left() + 8, levelBox.top(), 70, levelBox.height()};
inline constexpr QRect accuracyCaption{accuracyBox.left() + 8, accuracyBox.top(), 96, accuracyBox.height()};

inline constexpr QRect keyboardSlab{2, 112, 636, 336};

} // namespace kelvoro
