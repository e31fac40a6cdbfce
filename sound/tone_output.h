// Where the tone player's phrases go: the desktop's sound server, or a double in tests.
#pragma once

#include "sound/phrase.h"

namespace kelvoro {

class ToneOutput {
public:
    virtual ~ToneOutput() = default;
    // Returns once the whole phrase has sounded, or at once when it cannot be sounded.
    virtual void play(const Phrase& phrase) = 0;
};

// The output every player operation uses; the desktop's sound server unless one was installed.
ToneOutput& toneOutput();

// Installs the output for all later phrases; nullptr goes back to the desktop's sound server.
// The caller keeps ownership and must keep it alive while it is installed.
void setToneOutput(ToneOutput* output);

} // namespace kelvoro
