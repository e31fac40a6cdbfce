#include "platform/pulse_output.h"

#include "core/synth.h"

#include <pulse/simple.h>

namespace kelvoro {

namespace {

// A short target buffer keeps a note's onset within a few milliseconds of the call; the server's
// default buffer can delay a phrase's end by a second. Below about 50 ms a busy machine starves
// the stream now and then, and the player hears a gap.
constexpr pa_usec_t targetLatencyUsec = 90'000;

} // namespace

PulseToneOutput::~PulseToneOutput()
{
    disconnect();
}

bool PulseToneOutput::connect()
{
    const pa_sample_spec spec{PA_SAMPLE_S16LE, synthRate, 1};
    pa_buffer_attr attr;
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.tlength = static_cast<uint32_t>(pa_usec_to_bytes(targetLatencyUsec, &spec));
    attr.prebuf = static_cast<uint32_t>(-1);
    attr.minreq = static_cast<uint32_t>(-1);
    attr.fragsize = static_cast<uint32_t>(-1);
    // Fails within a few milliseconds when no server is reachable; the error is not worth a word.
    stream = pa_simple_new(nullptr, "Kelvoro's Typing Class", PA_STREAM_PLAYBACK, nullptr, "Tunes",
                           &spec, nullptr, &attr, nullptr);
    return stream != nullptr;
}

void PulseToneOutput::disconnect()
{
    if (stream)
        pa_simple_free(stream);
    stream = nullptr;
}

void PulseToneOutput::play(const Phrase& phrase)
{
    if (!stream && !connect())
        return;
    const std::vector<int16_t> pcm = synthesize(phrase);
    if (pcm.empty())
        return;
    // One write and one drain: the call returns when the last sample has left the speaker's buffer.
    // A server that went away breaks the stream; drop it and let the next phrase connect afresh.
    if (pa_simple_write(stream, pcm.data(), pcm.size() * sizeof(int16_t), nullptr) < 0
        || pa_simple_drain(stream, nullptr) < 0)
        disconnect();
}

} // namespace kelvoro
