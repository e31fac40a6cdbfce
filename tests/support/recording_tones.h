// A tone output for tests: records every phrase instead of sounding it. It installs itself for
// its lifetime, so the player's operations never reach a real sound server in a test.
#pragma once

#include "platform/services.h"
#include "platform/tone_output.h"

#include <vector>

namespace kelvoro::testing {

class RecordingTones final : public ToneOutput {
public:
    RecordingTones() { platform().tones = this; }
    ~RecordingTones() override { platform().tones = nullptr; }
    RecordingTones(const RecordingTones&) = delete;
    RecordingTones& operator=(const RecordingTones&) = delete;

    void play(const Phrase& phrase) override { phrases.push_back(phrase); }
    void prepare() override { ++preparations; }

    std::vector<Phrase> phrases;
    int preparations = 0;
};

} // namespace kelvoro::testing
