// The deck of target characters: drawn like cards, each character once per pass.
#pragma once

#include "core/layout_in_force.h"

#include <cstdint>

namespace kelvoro {

class Random;

// Room for every character of every key on every level: "All Keys" on a layout with AltGr.
inline constexpr int deckCapacity = physicalKeyCount * keyLevelCount;

struct Deck {
    char32_t cards[deckCapacity] = {}; // characters; the first `size` are in use
    int16_t size = 0;
    int16_t cardsLeft = 7;             // undrawn cards of the pass: cards[0..cardsLeft-1]; LEVEL 1's count at start-up
    int16_t lastDrawn = 0;             // deck position of the last draw
    char32_t saved[deckCapacity] = {}; // the deck put aside while the bonus line takes its place
    int16_t savedSize = 0;
};

// Fills the deck with the key set of `level` (1..18) on the keyboard in force and starts a fresh pass.
void fillDeckFromKeySet(Deck& deck, const LayoutInForce& layout, int level);

// Puts back the deck saved when a bonus round replaced it with its line.
void putSavedDeckBack(Deck& deck);

// Draws the next card and returns its character. Returns 0, touching nothing, when the pass is
// empty (a player's own set with no characters).
char32_t drawTarget(Deck& deck, Random& random);

} // namespace kelvoro
