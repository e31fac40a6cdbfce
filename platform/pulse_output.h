// Phrases played through the desktop's sound server (PulseAudio, or PipeWire's PulseAudio service).
#pragma once

#include "platform/tone_output.h"

#include <memory>

namespace kelvoro {

class PhraseSounds;

class PulseToneOutput final : public ToneOutput {
public:
    PulseToneOutput();
    ~PulseToneOutput() override;
    PulseToneOutput(const PulseToneOutput&) = delete;
    PulseToneOutput& operator=(const PulseToneOutput&) = delete;

    // Returns once the phrase has sounded. Without a reachable server it returns at once and
    // silently; a server that does not answer (stopped, or too busy) is given up after the
    // phrase's length and answerMarginMs, and the next phrase connects afresh.
    void play(const Phrase& phrase) override;
    // Opens PulseAudio's client library, once per run.
    void prepare() override;

    static constexpr int answerMarginMs = 200;
    // PipeWire's service mixes each stream in periods of its graph, by default no shorter than
    // 256 samples at 48 kHz (5.3 ms). A phrase starts at the first period after the call, so how
    // soon it is heard, and how far the silence before it strays from the game's pause, are up to
    // a period: the stream asks for periods of 128 samples (2.7 ms), which keeps that silence
    // within 5 ms of the pause. PulseAudio ignores the request.
    static constexpr int periodSamples = 128;
    static constexpr int periodRate = 48000;

private:
    bool write(const Phrase& phrase);

    struct Connection;
    // Kept open between phrases so a keystroke's note starts at once.
    std::unique_ptr<Connection> connection;
    std::unique_ptr<PhraseSounds> sounds;
};

} // namespace kelvoro
