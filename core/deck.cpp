#include "core/deck.h"

#include "core/key_map.h"
#include "core/key_sets.h"
#include "core/random.h"

#include <algorithm>
#include <utility>

namespace kelvoro {

void fillDeckFromKeySet(Deck& deck, LayoutId layout, int level)
{
    const KeySet& set = keySetOf(layout, level);
    deck.size = deck.cardsLeft = set.size;
    std::copy_n(set.codes.begin(), set.size, deck.cards);
}

void putSavedDeckBack(Deck& deck)
{
    deck.size = deck.savedSize;
    std::copy_n(deck.saved, deck.size, deck.cards);
}

int drawTarget(Deck& deck, Random& random)
{
    const int16_t n = deck.cardsLeft;
    if (n < 1)
        return -1;
    const int16_t k = scaledIndex(random.next15(), n);
    deck.lastDrawn = k;
    const int target = deck.cards[k] - keyOffset;
    std::swap(deck.cards[k], deck.cards[n - 1]);
    if (--deck.cardsLeft == 0)
        deck.cardsLeft = deck.size;
    return target;
}

} // namespace kelvoro
