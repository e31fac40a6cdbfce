/*
 * Turns note length codes into milliseconds; a phrase lasts as long as its tones together.
 */
#include "core/phrase.h"

namespace kelvoro {

double toneMs(const Accent& accent, int16_t length)
{
    if (accent.tempo <= 0 || length <= 0)
        return 0.0;
    const double wholeMs = 4 * 60000.0 / accent.tempo;
    double dotted = 1.0, addition = 1.0;
    for (int d = 0; d < accent.dots; ++d) {
        addition /= 2;
        dotted += addition;
    }
    // In gameAccent a quarter note lasts 2400 / 4 * 1.5 = 900 ms.
    return wholeMs / length * dotted;
}

double phraseMs(const Phrase& phrase)
{
    double ms = 0.0;
    for (const Tone& tone : phrase.tones)
        ms += toneMs(phrase.accent, tone.length);
    return ms;
}

} // namespace kelvoro
