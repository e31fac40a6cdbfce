// The tone player: the game's phrases and tunes. Each call returns once its phrase has sounded.
// Callers decide by soundmode whether to play; song() only loads the level melody.
#pragma once

#include <cstdint>

namespace kelvoro {

void playsound(int16_t note, int16_t dur); // one note; dur is a length code (4, 8, 16, 32)
void music_right(int16_t k);               // note k of the current level melody
void music_wrong();
void music_changelevel();
void music_bonus();
void song();                               // loads the melody of the current level into sound

} // namespace kelvoro
