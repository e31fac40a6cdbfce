// A phrase: the notes that one call of the tone player sounds, with the accent they are played in.
#pragma once

#include <cstdint>
#include <vector>

namespace kelvoro {

struct Tone {
    int16_t note;    // semitone number, 1..84; 0 is a rest
    int16_t length;  // reciprocal of the fraction of a whole note: 4 quarter, 8 eighth, 16, 32
    bool operator==(const Tone&) const = default;
};

// Every note of a phrase shares one accent.
struct Accent {
    int16_t tempo;  // quarter notes per minute
    int16_t pitch;  // semitones added to every note
    int16_t dots;   // each dot adds half of the previous addition to a note's length
    bool operator==(const Accent&) const = default;
};

// The game plays everything at tempo 100 a semitone up, each note dotted once.
inline constexpr Accent gameAccent{100, 1, 1};

struct Phrase {
    Accent accent;
    std::vector<Tone> tones;
};

// How long a note of this length code sounds in this accent; 0 for a code or tempo that is not positive.
double toneMs(const Accent& accent, int16_t length);

// How long the whole phrase sounds.
double phraseMs(const Phrase& phrase);

} // namespace kelvoro
