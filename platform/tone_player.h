// The tone player: the game's phrases and tunes. Each call returns once its phrase has sounded.
// Callers decide by the sound setting whether to play. Phrases go to platform().tones.
#pragma once

#include "core/phrase.h"
#include "core/tunes.h"

#include <cstdint>

namespace kelvoro {

void playPhrase(const Phrase& phrase);
void playsound(int16_t note, int16_t dur); // one note; dur is a length code (4, 8, 16, 32)
void music_right(const Melody& melody, int16_t k); // note k of the melody
void music_wrong();
void music_changelevel();
void music_bonus();

} // namespace kelvoro
