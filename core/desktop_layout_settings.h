// What a desktop's own settings say about the keyboard layout, read from their text: pure
// parsing, so each source tests on a small fixture. Each gives the first layout the desktop
// lists (the one it starts with), or nothing when it says none.
#pragma once

#include "core/layout_name.h"

#include <optional>
#include <string_view>

namespace kelvoro {

// GNOME's input sources as gsettings prints them (and dconf stores them), a GVariant list of
// (type, id) pairs: "[('xkb', 'de+nodeadkeys'), ('ibus', 'anthy')]". The first keyboard layout
// counts; input methods (ibus) are not layouts.
std::optional<XkbLayoutName> layoutOfGnomeInputSources(std::string_view sources);

// KDE's kxkbrc: LayoutList and VariantList in the [Layout] group, which count only while its Use
// key is true (otherwise KDE leaves the keyboard to the system).
std::optional<XkbLayoutName> layoutOfKdeKxkbrc(std::string_view kxkbrc);

// The system's keyboard as systemd-localed keeps it: on Debian /etc/default/keyboard
// (XKBLAYOUT="de"), elsewhere /etc/X11/xorg.conf.d/00-keyboard.conf (Option "XkbLayout" "de").
std::optional<XkbLayoutName> layoutOfDefaultKeyboardFile(std::string_view text);
std::optional<XkbLayoutName> layoutOfXorgKeyboardConf(std::string_view text);

// The first of a desktop's comma-separated layouts and variants ("de,us" with "nodeadkeys,").
std::optional<XkbLayoutName> firstLayoutOf(std::string_view layouts, std::string_view variants);

} // namespace kelvoro
