#include "platform/pulse_output.h"

#include "core/synth.h"

#include <dlfcn.h>
#include <pulse/simple.h>

namespace kelvoro {

namespace {

// The sound server's client library and the codecs it brings (a dozen libraries) are opened on
// the first need, not when the program starts: a game's countdown asks for them (prepare), so
// neither the title nor the first note waits for them.
struct PulseLibrary {
    decltype(&pa_simple_new) open = nullptr;
    decltype(&pa_simple_free) close = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_drain) drain = nullptr;
    decltype(&pa_usec_to_bytes) usecToBytes = nullptr;

    bool loaded() const { return open && close && write && drain && usecToBytes; }
};

template <typename Function>
void resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
}

// Opened once and kept: a missing library is not looked for again at every phrase.
const PulseLibrary& pulse()
{
    static const PulseLibrary library = [] {
        PulseLibrary functions;
        void* handle = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return functions;
        resolve(handle, "pa_simple_new", functions.open);
        resolve(handle, "pa_simple_free", functions.close);
        resolve(handle, "pa_simple_write", functions.write);
        resolve(handle, "pa_simple_drain", functions.drain);
        // From libpulse, which the simple API's library depends on.
        resolve(handle, "pa_usec_to_bytes", functions.usecToBytes);
        return functions;
    }();
    return library;
}

// A short target buffer keeps a note's onset within a few milliseconds of the call; the server's
// default buffer can delay a phrase's end by a second. Below about 50 ms a busy machine starves
// the stream now and then, and the player hears a gap.
constexpr pa_usec_t targetLatencyUsec = 90'000;

} // namespace

PulseToneOutput::~PulseToneOutput()
{
    disconnect();
}

void PulseToneOutput::prepare()
{
    pulse();
}

bool PulseToneOutput::connect()
{
    const PulseLibrary& pa = pulse();
    if (!pa.loaded())
        return false;
    const pa_sample_spec spec{PA_SAMPLE_S16LE, synthRate, 1};
    pa_buffer_attr attr;
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.tlength = static_cast<uint32_t>(pa.usecToBytes(targetLatencyUsec, &spec));
    attr.prebuf = static_cast<uint32_t>(-1);
    attr.minreq = static_cast<uint32_t>(-1);
    attr.fragsize = static_cast<uint32_t>(-1);
    // Fails within a few milliseconds when no server is reachable; the error is not worth a word.
    stream = pa.open(nullptr, "Kelvoro's Typing Class", PA_STREAM_PLAYBACK, nullptr, "Tunes", &spec, nullptr,
                     &attr, nullptr);
    return stream != nullptr;
}

void PulseToneOutput::disconnect()
{
    if (stream)
        pulse().close(stream);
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
    if (pulse().write(stream, pcm.data(), pcm.size() * sizeof(int16_t), nullptr) < 0
        || pulse().drain(stream, nullptr) < 0)
        disconnect();
}

} // namespace kelvoro
