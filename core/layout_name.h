// A layout as xkb-data names it: the layout and its variant, written "de" or "fr(bepo)".
#pragma once

#include "core/keyboard_shape.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelvoro {

struct XkbLayoutName {
    std::string layout = "us";
    std::string variant; // empty for the layout's basic variant

    // "de", "fr(bepo)": how the game shows, remembers and records a layout.
    std::string text() const;
    // The same text read back; nothing for text that is not a layout name.
    static std::optional<XkbLayoutName> fromText(std::string_view text);

    friend bool operator==(const XkbLayoutName&, const XkbLayoutName&) = default;
    friend auto operator<=>(const XkbLayoutName&, const XkbLayoutName&) = default;
};

// The keyboard a layout is usually typed on: ANSI where the US keyboard is the country's own,
// ISO for the rest (the European national layouts among them).
KeyboardShape usualShape(const XkbLayoutName& name);

} // namespace kelvoro
