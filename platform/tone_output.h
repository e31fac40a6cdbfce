// Where the tone player's phrases go: the desktop's sound server, or a double in tests. The
// output in force is platform().tones; without one the player is silent.
#pragma once

#include "core/phrase.h"

namespace kelvoro {

class ToneOutput {
public:
    virtual ~ToneOutput() = default;
    // Returns once the whole phrase has sounded, or at once when it cannot be sounded.
    virtual void play(const Phrase& phrase) = 0;
    // Readies what the first phrase would otherwise wait for (a library to open); a game's
    // countdown calls it before its first beep.
    virtual void prepare() {}
};

} // namespace kelvoro
