// The keyboard a game is played on: a layout's characters on a keyboard of one shape. Where a
// target lies and how it is typed follow from it, whatever the layout and its letters.
#pragma once

#include "core/geometry.h"
#include "core/keyboard_layouts.h"
#include "core/layout_characters.h"

#include <QPoint>
#include <memory>
#include <optional>

namespace kelvoro {

struct LayoutInForce {
    std::shared_ptr<const LayoutCharacters> characters;
    KeyboardShape shape = KeyboardShape::Ansi;

    const XkbLayoutName& name() const { return characters->name; }
    // The same characters on the same shape: putting it in force again changes nothing.
    bool sameAs(const LayoutInForce& other) const
    {
        return shape == other.shape && (characters == other.characters || *characters == *other.characters);
    }
};

// The keys that type a target: the key that gives the character and, for a character composed
// with a dead key ("´" then "e" gives "é"), the dead key pressed before it.
struct TargetKeys {
    LayoutStroke last;
    std::optional<LayoutStroke> deadKey;
    // The key the player presses first, which the target lights.
    LayoutStroke first() const { return deadKey.value_or(last); }
};

// How a character is typed on the keyboard in force, or nothing when no key there types it.
std::optional<TargetKeys> targetKeysOf(const LayoutInForce& layout, char32_t character);

// Top-left corner of the sprite on the key a character is typed with first, or nothing when the
// keyboard in force has no key for it.
std::optional<QPoint> keySpriteCorner(const LayoutInForce& layout, char32_t character);

// The stored picture whose keys show this keyboard as it is: one of the four first layouts on
// ANSI. Every other keyboard has its keys drawn at run time over US QWERTY's picture.
std::optional<std::string_view> storedKeyboardPicture(const LayoutInForce& layout);
// The stored picture a window starts from: the keyboard's own, else US QWERTY's.
std::string_view baseKeyboardPicture(const LayoutInForce& layout);

// Whether the keyboard's AltGr key lights for a target (`lit`), or nothing where the keyboard types
// nothing with AltGr and the picture shows no AltGr key.
std::optional<bool> altGrLamp(const LayoutInForce& layout, bool lit);

// One of the four layouts the game was first written with, from its own table, on ANSI: the
// keyboard in force before the system's data is read, and where the system has none.
LayoutInForce handWrittenLayout(LayoutId layout);

} // namespace kelvoro
