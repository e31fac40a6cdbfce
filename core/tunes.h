// The level melodies and the melody of the current level.
#pragma once

#include <cstdint>

namespace kelvoro {

inline constexpr int16_t melodyCount = 4;  // level melodies; level L plays melody (L - 1) mod melodyCount

extern const int16_t sound1[25];
extern const int16_t sound2[31];
extern const int16_t sound3[42];
extern const int16_t sound4[59];
extern const int16_t melodyLengths[melodyCount];  // note counts of sound1..sound4

// The current level's melody, filled from position 0 by loadMelody(). Positions behind it keep
// what a longer melody left there; they are never played because callers wrap at the melody's
// note count. All zeros before the first game.
inline constexpr int soundCapacity = 60;
struct Melody {
    int16_t notes[soundCapacity] = {};
};

// Which melody (0..3) a level plays; levels above 18 keep the cycle. A stray level below 1 still
// gets a melody rather than an index outside the tables.
inline int melodyOf(int16_t level)
{
    return ((level - 1) % melodyCount + melodyCount) % melodyCount;
}

// Loads the melody of `level` into `melody`.
void loadMelody(Melody& melody, int16_t level);

} // namespace kelvoro
