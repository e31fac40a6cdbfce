// A tone output for tests: records every phrase instead of sounding it. It installs itself for
// its lifetime, so the player's operations never reach a real sound server in a test.
#pragma once

#include "sound/tone_output.h"

#include <vector>

namespace kelvoro::testing {

class RecordingTones final : public ToneOutput {
public:
    RecordingTones() { setToneOutput(this); }
    ~RecordingTones() override { setToneOutput(nullptr); }
    RecordingTones(const RecordingTones&) = delete;
    RecordingTones& operator=(const RecordingTones&) = delete;

    void play(const Phrase& phrase) override { phrases.push_back(phrase); }

    std::vector<Phrase> phrases;
};

} // namespace kelvoro::testing
