// Turns a phrase into mono 16-bit PCM.
#pragma once

#include "core/phrase.h"

#include <cstdint>
#include <vector>

namespace kelvoro {

inline constexpr int synthRate = 44100;  // samples per second

// Frequency of a sounding semitone (note number plus the accent's pitch). Semitone 50 is A4,
// 440 Hz, so the game's notes 35..50, a semitone up, sound from G3 (196 Hz) to A#4 (466 Hz).
double semitoneHz(int semitone);

// The phrase's notes one after another as sine tones, rests as silence. Each note starts and
// ends at zero with a short fade, so neither a note edge nor the phrase's ends click.
std::vector<int16_t> synthesize(const Phrase& phrase);

} // namespace kelvoro
