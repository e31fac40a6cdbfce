// The player's choice of keyboard: follow the desktop, or a layout by its xkb-data name, with the
// keyboard's shape chosen or the layout's usual one. The choice is put in force at GO, so a game
// never changes keyboard half-way; between games it is in force at once.
#pragma once

#include "core/layout_in_force.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kelvoro {

struct GameState;
struct Outcome;

struct LayoutChoice {
    bool followDesktop = true;
    std::string name;                    // xkb-data's name, "de", "fr(bepo)"; unused while following
    std::optional<KeyboardShape> shape;  // nothing: the layout's usual shape
    friend bool operator==(const LayoutChoice&, const LayoutChoice&) = default;
};

// Turns a choice into the keyboard it stands for, as the system knows it at this moment (the
// desktop's layout may have changed since the last time it was asked).
using LayoutSource = std::function<LayoutInForce(const LayoutChoice&)>;

// The choice of one of the four layouts the game has always had.
LayoutChoice choiceOf(LayoutId layout, std::optional<KeyboardShape> shape = std::nullopt);

// A layout remembered by an earlier version under its short id ("dvorak") as the name it has now
// ("us(dvorak)"); any other text as it is.
std::string layoutNameOfRemembered(std::string_view remembered);

// The keyboard of a choice from the four hand-written layouts: the source before the system's
// data is at hand, and where it is missing. The desktop and any other layout are US QWERTY.
LayoutInForce handWrittenLayoutFor(const LayoutChoice& choice);

// The menu items that show a choice: its layout's item (none for a layout beyond the four, 0) and
// the shape's item for the shape it gives.
uint16_t layoutItemOf(const LayoutChoice& choice);
uint16_t shapeItemOf(KeyboardShape shape);

// Key Sets > Keyboard Layout: the choice is remembered and its items marked. A running game keeps
// its keys to the end. Between games the keyboard shows the new legends at once, unless the keys
// belong to an entry that a repaint would wipe; then the next GO shows them.
Outcome chooseKeyboardLayout(GameState& state, const LayoutChoice& choice);

// The start of the program: the run plays on the remembered choice (the desktop's layout before
// the first choice), with `layouts` telling what a choice stands for from now on (the system's
// layouts in the game); the menu's marks move to it.
Outcome startOnLayout(GameState& state, const LayoutChoice& choice, LayoutSource layouts);

// GO: the choice in force again, so that a layout the desktop switched to counts from this game;
// the keys show it when it changed.
Outcome putChoiceInForce(GameState& state);

} // namespace kelvoro
