// What the desktop says about its keyboard layout.
#pragma once

#include "core/layout_characters.h"

#include <optional>

struct xcb_connection_t;

namespace kelvoro {

// The keyboard the X11 desktop types with right now: its live keymap (read through xkbcommon-x11
// on Qt's own connection, so what a desktop switched to, not what the root window was once told)
// in the layout group in force, named as xkb-data lists that group's description. Nothing when
// the game does not run on X11.
std::optional<LayoutCharacters> liveX11Layout();
// The same on any connection to an X server.
std::optional<LayoutCharacters> liveX11Layout(xcb_connection_t* connection);

// The layout the desktop types with: on X11 the live keymap's, on Wayland what the desktop's
// settings say (GNOME's input sources, KDE's kxkbrc, systemd-localed's X11 layout), and US
// QWERTY when none says.
XkbLayoutName desktopLayoutName();

} // namespace kelvoro
