// The menu's settings: the speeds, a typed delay, the sound, the level the next game starts at
// the keyboard layout and the language.
#pragma once

#include "core/effects.h"
#include "core/layout_in_force.h"

#include <QString>
#include <cstdint>

namespace kelvoro {

struct GameState;

// One of the Speed menu's items, by its command. A running target timer keeps its old period
// until it is next started: at GO, on resuming from PAUSE, at a level change.
Outcome chooseSpeed(GameState& state, uint16_t command);

// User Define: the delay typed is taken as it is, without bounds; the timer service keeps the
// real period above its floor. No speed item is checked for it. Cancel changes nothing: the game
// goes on behind the dialog and may have moved to another speed meanwhile.
Outcome chooseOwnSpeed(GameState& state);

Outcome chooseSound(GameState& state, bool on);

// LEVEL 1 to LEVEL 18: the level's keys in a box, then the level the next game starts at. A
// running game goes on with its deck. A bonus round cannot go on once its keys go to the game,
// so it ends first, without points. The command acts on what it finds when its box closes: a
// game that ended behind the box keeps its game-over screen and name entry.
Outcome chooseLevel(GameState& state, int level);

// The player's language, a code such as "de": between games at once, during one at the next GO.
Outcome chooseLanguage(GameState& state, const QString& language);

// Reads a decimal number as atol does (leading blanks, an optional sign, digits up to the first
// other character, no digits give 0) and keeps its low 16 bits as a signed value.
int16_t delayFromText(const QString& text);

// The level's characters on a layout, as the Key Set box shows them.
QString keySetText(const LayoutInForce& layout, int level);

} // namespace kelvoro
