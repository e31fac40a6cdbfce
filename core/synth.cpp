#include "core/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvoro {

namespace {

constexpr double amplitude = 10000.0;  // about -10 dBFS: clear, with headroom for the desktop's mixer
constexpr double fadeMs = 3.0;

// Raised-cosine gain over the first and last fade samples of a note of n samples.
double envelope(size_t i, size_t n, size_t fade)
{
    const size_t edge = std::min(i, n - 1 - i);
    if (edge >= fade)
        return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(edge) / static_cast<double>(fade));
}

size_t sampleAt(double ms)
{
    return static_cast<size_t>(std::lround(ms * synthRate / 1000.0));
}

void writeTone(int16_t* out, size_t n, double hz)
{
    const size_t fade = std::min(sampleAt(fadeMs), n / 2);
    const double step = 2.0 * std::numbers::pi * hz / synthRate;
    for (size_t i = 0; i < n; ++i)
        out[i] = static_cast<int16_t>(std::lround(amplitude * envelope(i, n, fade) * std::sin(step * static_cast<double>(i))));
}

} // namespace

double semitoneHz(int semitone)
{
    return 440.0 * std::exp2((semitone - 50) / 12.0);
}

std::vector<int16_t> synthesize(const Phrase& phrase)
{
    // Note edges are rounded from the running time, not note by note, so a long phrase does not drift.
    std::vector<int16_t> pcm(sampleAt(phraseMs(phrase)), 0);

    double startMs = 0.0;
    for (const Tone& tone : phrase.tones) {
        const double ms = toneMs(phrase.accent, tone.length);
        const size_t first = sampleAt(startMs);
        const size_t last = sampleAt(startMs + ms);
        if (tone.note > 0 && last > first)
            writeTone(pcm.data() + first, last - first, semitoneHz(tone.note + phrase.accent.pitch));
        startMs += ms;
    }
    return pcm;
}

} // namespace kelvoro
