// A compiled XKB keymap read key by key into the game's plain layout value.
#pragma once

#include "core/layout_characters.h"

#include <cstdint>
#include <functional>

struct xkb_compose_table;
struct xkb_context;
struct xkb_keymap;

namespace kelvoro {

// What each key of the typing block types in layout (group) `group` of the keymap, on the plain,
// Shift, AltGr and Shift+AltGr levels. A level that the key does not have of its own (AltGr on a
// key with two levels gives the plain character again) stays empty. When the layout has a dead
// key and composeTable gives a table, also what each dead key composes with each key's
// character. composeTable is asked only then: most layouts have no dead key, and the table is
// the largest thing the keyboard data compiles into.
LayoutCharacters charactersOfKeymap(xkb_keymap* keymap, uint32_t group, XkbLayoutName name,
                                    const std::function<xkb_compose_table*()>& composeTable = {});

// The compose table of the player's locale (LC_CTYPE), as the input method composes with it, or of
// en_US.UTF-8 where the locale has none; null without the system's compose data.
xkb_compose_table* newComposeTable(xkb_context* context);

} // namespace kelvoro
