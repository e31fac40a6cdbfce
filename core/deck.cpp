/*
 * Fills the deck of target characters and deals from it at random without repeating a card until
 * all have been dealt.
 */
#include "core/deck.h"

#include "core/level_keys.h"
#include "core/random.h"

#include <algorithm>
#include <utility>

namespace kelvoro {

void fillDeckFromKeySet(Deck& deck, const LayoutInForce& layout, int level)
{
    const std::u32string set = levelCharacters(*layout.characters, layout.shape, level);
    deck.size = deck.cardsLeft = static_cast<int16_t>(set.size());
    std::copy(set.begin(), set.end(), deck.cards);
}

void putSavedDeckBack(Deck& deck)
{
    deck.size = deck.savedSize;
    std::copy_n(deck.saved, deck.size, deck.cards);
}

char32_t drawTarget(Deck& deck, Random& random)
{
    const int16_t n = deck.cardsLeft;
    if (n < 1)
        return 0;
    const int16_t k = scaledIndex(random.next15(), n);
    deck.lastDrawn = k;
    const char32_t target = deck.cards[k];
    // The drawn card moves just past the shrinking undealt part: with 5 left and k = 1, cards 1
    // and 4 change places and the next draw uses 0 to 3.
    std::swap(deck.cards[k], deck.cards[n - 1]);
    if (--deck.cardsLeft == 0)
        deck.cardsLeft = deck.size;
    return target;
}

} // namespace kelvoro
