// The deck of target characters: drawn like cards, each character once per pass.
#pragma once

#include "core/keyboard_layouts.h"

#include <cstdint>

namespace kelvoro {

class Random;

inline constexpr int deckCapacity = 95;

struct Deck {
    int16_t cards[deckCapacity] = {}; // character codes; the first `size` are in use
    int16_t size = 0;                  // 0..95
    int16_t cardsLeft = 7;             // undrawn cards of the pass: cards[0..cardsLeft-1]; LEVEL 1's count at start-up
    int16_t lastDrawn = 0;             // deck position of the last draw
    int16_t saved[deckCapacity] = {}; // the deck put aside while the bonus line takes its place
    int16_t savedSize = 0;
};

// Fills the deck with the key set of `level` (1..18) on a layout and starts a fresh pass.
void fillDeckFromKeySet(Deck& deck, LayoutId layout, int level);

// Puts back the deck saved when a bonus round replaced it with its line.
void putSavedDeckBack(Deck& deck);

// Draws the next card and returns its character index (code - keyOffset). Returns -1, touching
// nothing, when the pass is empty (a player's own set with no characters).
int drawTarget(Deck& deck, Random& random);

} // namespace kelvoro
