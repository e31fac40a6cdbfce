// Phrases played through the desktop's sound server (PulseAudio, or PipeWire's PulseAudio service).
#pragma once

#include "platform/tone_output.h"

struct pa_simple;

namespace kelvoro {

class PulseToneOutput final : public ToneOutput {
public:
    PulseToneOutput() = default;
    ~PulseToneOutput() override;
    PulseToneOutput(const PulseToneOutput&) = delete;
    PulseToneOutput& operator=(const PulseToneOutput&) = delete;

    // Without a reachable server this returns at once and silently; the next phrase tries again.
    void play(const Phrase& phrase) override;
    // Opens PulseAudio's client library, once per run.
    void prepare() override;

private:
    bool connect();
    void disconnect();

    pa_simple* stream = nullptr;  // kept open between phrases so a keystroke's note starts at once
};

} // namespace kelvoro
