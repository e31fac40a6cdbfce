// The deck of target characters: drawn like cards, each character once per pass.
#pragma once

#include <cstdint>

namespace kelvoro {

inline constexpr int deck_capacity = 95;

extern int16_t showkey[deck_capacity];    // character codes; the first numshowkey are in use
extern int16_t numshowkey;                // 0..95
extern int16_t dyn;                       // undrawn characters of the pass: showkey[0..dyn-1]
extern int16_t targetkey_index;           // deck position of the last draw
extern int16_t oldshowkey[deck_capacity]; // the deck saved during a bonus round
extern int16_t oldnumshowkey;

// Empties the deck and its save area; dyn becomes 0.
void clearDeck();

// Fills the deck from key-set row r and starts a fresh pass.
void fillDeckFromRow(int r);

// The game-start fill: the starting level's row, or only a fresh pass over the player's own set.
void fillDeckForGameStart();

// Puts back the deck saved when a bonus round replaced it with its line.
void putSavedDeckBack();

// Draws the next target into targetkey_index and targetkey. Returns false, touching nothing,
// when the pass is empty (a player's own set with no characters).
bool drawTarget();

} // namespace kelvoro
