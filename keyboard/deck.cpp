/*
 * Keeps the target characters and deals them in random order. The fill functions set the deck and
 * start a pass; drawTarget then shrinks dyn by one per draw and starts the next pass itself when
 * it reaches 0.
 */
#include "keyboard/deck.h"

#include "game/game_state.h"
#include "keyboard/keymap.h"
#include "keyboard/keysets.h"
#include "keyboard/random.h"

#include <algorithm>
#include <utility>

namespace kelvoro {

int16_t showkey[deck_capacity];
int16_t numshowkey;
int16_t dyn;
int16_t targetkey_index;
int16_t oldshowkey[deck_capacity];
int16_t oldnumshowkey;

void clearDeck()
{
    std::fill(std::begin(showkey), std::end(showkey), 0);
    std::fill(std::begin(oldshowkey), std::end(oldshowkey), 0);
    numshowkey = dyn = targetkey_index = oldnumshowkey = 0;
}

void fillDeckFromRow(int r)
{
    numshowkey = dyn = cln[r];
    std::copy_n(cl[r], cln[r], showkey);
}

void fillDeckForGameStart()
{
    if (playmode == 1)
        fillDeckFromRow(startlevel - 1);
    else if (playmode == 2)
        dyn = numshowkey;
}

// Leaves dyn alone, so the caller has to start a fresh pass, as changelevel does with dyn =
// numshowkey.
void putSavedDeckBack()
{
    numshowkey = oldnumshowkey;
    std::copy_n(oldshowkey, numshowkey, showkey);
}

bool drawTarget()
{
    const int16_t n = dyn;
    if (n < 1)
        return false;
    const int16_t k = scaledIndex(random15(), n);
    targetkey_index = k;
    targetkey = static_cast<int16_t>(showkey[k] - key_offset);
    // The drawn character moves behind the undrawn ones. With n = 7 and k = 2, slots 2 and 6 swap
    // and dyn becomes 6, so slot 6 is out of reach until the next pass.
    std::swap(showkey[k], showkey[n - 1]);
    if (--dyn == 0)
        dyn = numshowkey;
    return true;
}

} // namespace kelvoro
