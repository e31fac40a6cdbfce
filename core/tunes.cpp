/*
 * Holds the four level melodies as note numbers and copies the one a level plays into the caller's
 * Melody. The copy leaves the positions behind the melody untouched, so players need melodyLengths
 * to know where it ends.
 */
#include "core/tunes.h"

#include <algorithm>

namespace kelvoro {

const int16_t sound1[25] = {
    42, 40, 38, 40, 42, 42, 42, 40, 40, 40,
    42, 45, 45, 42, 40, 38, 40, 42, 42, 42,
    40, 40, 42, 40, 38,
};

const int16_t sound2[31] = {
    45, 42, 45, 45, 42, 45, 47, 45, 43, 42,
    40, 42, 43, 42, 43, 45, 38, 38, 38, 38,
    40, 42, 43, 45, 45, 40, 40, 43, 42, 40,
    38,
};

const int16_t sound3[42] = {
    38, 38, 45, 45, 47, 47, 45, 43, 43, 42,
    42, 40, 40, 38, 45, 45, 43, 43, 42, 42,
    40, 45, 45, 43, 43, 42, 42, 40, 38, 38,
    45, 45, 47, 47, 45, 43, 43, 42, 42, 40,
    40, 38,
};

const int16_t sound4[59] = {
    43, 43, 45, 47, 43, 47, 45, 38, 43, 43,
    45, 47, 43, 42, 38, 43, 43, 45, 47, 48,
    47, 45, 43, 42, 38, 40, 42, 43, 43, 43,
    40, 42, 40, 38, 40, 42, 43, 38, 40, 38,
    36, 35, 36, 38, 40, 42, 40, 38, 40, 42,
    43, 40, 38, 43, 42, 45, 43, 43, 43,
};

// Each count must equal its array's size and stay within soundCapacity, as loadMelody copies by it
// unchecked; the longest, 59, fits in 60.
const int16_t melodyLengths[melodyCount] = {25, 31, 42, 59};

void loadMelody(Melody& melody, int16_t level)
{
    static constexpr const int16_t* melodies[melodyCount] = {sound1, sound2, sound3, sound4};
    const int t = melodyOf(level);
    std::copy_n(melodies[t], melodyLengths[t], melody.notes);
}

} // namespace kelvoro
