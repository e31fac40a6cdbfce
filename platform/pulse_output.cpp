#include "platform/pulse_output.h"

#include "core/synth.h"
#include "platform/phrase_sounds.h"

#include <dlfcn.h>
#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <span>
#include <string>

namespace kelvoro {

namespace {

// Every function of PulseAudio's client library the output calls, by its name there.
#define KELVORO_PULSE_FUNCTIONS(F)                                                                  \
    F(pa_mainloop_new) F(pa_mainloop_free) F(pa_mainloop_get_api) F(pa_mainloop_prepare)             \
    F(pa_mainloop_poll) F(pa_mainloop_dispatch) F(pa_proplist_new) F(pa_proplist_sets)               \
    F(pa_proplist_free) F(pa_context_new_with_proplist) F(pa_context_connect) F(pa_context_get_state) \
    F(pa_context_disconnect) F(pa_context_unref) F(pa_stream_new_with_proplist)                      \
    F(pa_stream_connect_playback) F(pa_stream_get_state) F(pa_stream_write)       \
    F(pa_stream_disconnect) F(pa_stream_unref) F(pa_operation_get_state) F(pa_operation_unref)       \
    F(pa_usec_to_bytes) F(pa_stream_update_timing_info) F(pa_stream_get_timing_info)

// The sound server's client library and the codecs it brings (a dozen libraries) are opened on
// the first need, not when the program starts: a game's countdown asks for them (prepare), so
// neither the title nor the first note waits for them.
struct PulseLibrary {
#define KELVORO_DECLARE(name) decltype(&::name) name = nullptr;
    KELVORO_PULSE_FUNCTIONS(KELVORO_DECLARE)
#undef KELVORO_DECLARE
    bool loaded = false;
};

// Opened once and kept: a missing library is not looked for again at every phrase.
const PulseLibrary& pulse()
{
    static const PulseLibrary library = [] {
        PulseLibrary functions;
        void* handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return functions;
        bool all = true;
#define KELVORO_RESOLVE(name)                                                         \
    functions.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));      \
    all = all && functions.name;
        KELVORO_PULSE_FUNCTIONS(KELVORO_RESOLVE)
#undef KELVORO_RESOLVE
        functions.loaded = all;
        return functions;
    }();
    return library;
}

using Clock = std::chrono::steady_clock;

constexpr const char* applicationName = "Kelvoro's Typing Class";
constexpr const char* iconName = "kelvoro";

// The whole phrase is written at once, so the stream never waits for this program on a busy
// machine; the target length only sets how far ahead the server mixes, and so how soon after
// the call a note is heard.
constexpr pa_usec_t targetLatencyUsec = 10'000;
constexpr pa_usec_t requestUsec = pa_usec_t{PulseToneOutput::periodSamples} * 1'000'000 / PulseToneOutput::periodRate;
// Twice the period PipeWire's service gives a stream with this request.
constexpr pa_usec_t tailUsec = 2 * requestUsec;
// How the end of a phrase is watched: from a little before it, asking every millisecond.
constexpr auto askAheadOfEnd = std::chrono::milliseconds(15);
constexpr auto askEvery = std::chrono::milliseconds(1);

bool gone(pa_context_state_t state)
{
    return state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED;
}

bool gone(pa_stream_state_t state)
{
    return state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED;
}

} // namespace

// One connection to the server with its one playback stream, run on a main loop of its own that
// only play() turns, so nothing else of the program waits on the server.
struct PulseToneOutput::Connection {
    const PulseLibrary& pa = pulse();
    pa_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    const pa_sample_spec spec{PA_SAMPLE_S16LE, synthRate, 1};

    Connection()
    {
        loop = pa.pa_mainloop_new();
        if (!loop)
            return;
        pa_proplist* properties = pa.pa_proplist_new();
        pa.pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, applicationName);
        pa.pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, iconName);
        // PipeWire's service takes its periods' lower bound from the client's properties;
        // PulseAudio ignores them.
        const std::string period = std::to_string(periodSamples) + "/" + std::to_string(periodRate);
        pa.pa_proplist_sets(properties, "pulse.min.req", period.c_str());
        pa.pa_proplist_sets(properties, "pulse.min.quantum", period.c_str());
        context = pa.pa_context_new_with_proplist(pa.pa_mainloop_get_api(loop), applicationName, properties);
        pa.pa_proplist_free(properties);
        // Never starts a server of its own: without one the game is silent.
        if (context && pa.pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            pa.pa_context_unref(context);
            context = nullptr;
        }
    }

    ~Connection()
    {
        if (stream) {
            pa.pa_stream_disconnect(stream);
            pa.pa_stream_unref(stream);
        }
        if (context) {
            pa.pa_context_disconnect(context);
            pa.pa_context_unref(context);
        }
        if (loop)
            pa.pa_mainloop_free(loop);
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool broken() const
    {
        return !context || gone(pa.pa_context_get_state(context)) || (stream && gone(pa.pa_stream_get_state(stream)));
    }

    // Turns the loop until `done` holds; false when the connection breaks or the deadline passes.
    bool runUntil(const std::function<bool()>& done, Clock::time_point deadline)
    {
        for (;;) {
            if (broken())
                return false;
            if (done())
                return true;
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return false;
            if (pa.pa_mainloop_prepare(loop, static_cast<int>(left.count())) < 0 || pa.pa_mainloop_poll(loop) < 0
                || pa.pa_mainloop_dispatch(loop) < 0)
                return false;
        }
    }

    bool ready(Clock::time_point deadline)
    {
        if (!runUntil([&] { return pa.pa_context_get_state(context) == PA_CONTEXT_READY; }, deadline))
            return false;
        if (!stream && !openStream())
            return false;
        return runUntil([&] { return pa.pa_stream_get_state(stream) == PA_STREAM_READY; }, deadline);
    }

    bool openStream()
    {
        pa_proplist* properties = pa.pa_proplist_new();
        pa.pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
        pa.pa_proplist_sets(properties, PA_PROP_MEDIA_NAME, "Tunes");
        stream = pa.pa_stream_new_with_proplist(context, "Tunes", &spec, nullptr, properties);
        pa.pa_proplist_free(properties);
        if (!stream)
            return false;
        pa_buffer_attr attr;
        // The server's largest queue holds the longest phrase many times over.
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.tlength = static_cast<uint32_t>(pa.pa_usec_to_bytes(targetLatencyUsec, &spec));
        attr.prebuf = static_cast<uint32_t>(-1);
        attr.minreq = static_cast<uint32_t>(pa.pa_usec_to_bytes(requestUsec, &spec));
        attr.fragsize = static_cast<uint32_t>(-1);
        return pa.pa_stream_connect_playback(stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) == 0;
    }

    // Asks the server whether it has read all but the last `unread` bytes written; false when it
    // does not answer by the deadline.
    bool readThrough(int64_t unread, bool& through, Clock::time_point deadline)
    {
        pa_operation* update = pa.pa_stream_update_timing_info(stream, nullptr, nullptr);
        if (!update)
            return false;
        const bool answered = runUntil([&] { return pa.pa_operation_get_state(update) != PA_OPERATION_RUNNING; }, deadline);
        pa.pa_operation_unref(update);
        const pa_timing_info* timing = answered ? pa.pa_stream_get_timing_info(stream) : nullptr;
        through = timing && timing->read_index + unread >= timing->write_index;
        return answered;
    }

    // Starts a phrase with its first samples, written where the server reads, not after the data
    // written before: PipeWire's service leaves the last part period of the silence after a phrase
    // unread, which would delay the next one, and moves a drained stream's read position a period
    // past its end, which would cost the next phrase its head. Nothing else of the last phrase is
    // left to overwrite: it has been played.
    bool begin(std::span<const int16_t> pcm)
    {
        started = Clock::now();
        written = 0;
        return add(pcm, PA_SEEK_RELATIVE_ON_READ);
    }

    bool add(std::span<const int16_t> pcm, pa_seek_mode_t seek = PA_SEEK_RELATIVE)
    {
        written += pcm.size();
        return pa.pa_stream_write(stream, pcm.data(), pcm.size_bytes(), nullptr, 0, seek) == 0;
    }

    // With the whole phrase written, so that the server never waits for this program however busy
    // the machine, waits until the server has played it.
    bool finish(Clock::time_point deadline)
    {
        // PipeWire's service plays whole periods of its graph only and keeps a stream's last part
        // period back until more comes, so silence follows the phrase to carry its last note out.
        // The stream then runs dry instead of draining: a drain would move the read position.
        const std::vector<int16_t> tail(static_cast<size_t>(tailUsec * synthRate / 1'000'000), 0);
        if (!add(tail))
            return false;
        const auto length = std::chrono::microseconds(static_cast<int64_t>(written - tail.size()) * 1'000'000 / synthRate);
        // The server has nothing to say until the phrase is nearly through.
        runUntil([] { return false; }, started + length - askAheadOfEnd);
        if (broken())
            return false;
        const auto unread = static_cast<int64_t>(tail.size() * sizeof(int16_t));
        bool through = false;
        while (readThrough(unread, through, deadline) && !through) {
            runUntil([] { return false; }, std::min(deadline, Clock::now() + askEvery));
            if (broken() || Clock::now() >= deadline)
                return false;
        }
        return through;
    }

    Clock::time_point started;
    size_t written = 0;  // samples of the phrase in hand, its tail included once finished
};

PulseToneOutput::PulseToneOutput() : sounds(std::make_unique<PhraseSounds>()) {}

PulseToneOutput::~PulseToneOutput() = default;

void PulseToneOutput::prepare()
{
    pulse();
}

void PulseToneOutput::play(const Phrase& phrase)
{
    const auto deadline = Clock::now()
        + std::chrono::microseconds(static_cast<int64_t>((phraseMs(phrase) + answerMarginMs) * 1000));
    if (!pulse().loaded || phraseMs(phrase) <= 0)
        return;
    if (!connection)
        connection = std::make_unique<Connection>();
    // A server that went away, or did not answer in time, is dropped: the next phrase connects
    // afresh, so one that comes back is used again.
    if (!connection->ready(deadline) || !write(phrase) || !connection->finish(deadline))
        connection.reset();
}

bool PulseToneOutput::write(const Phrase& phrase)
{
    if (const std::vector<int16_t>* pcm = sounds->find(phrase))
        return connection->begin(*pcm);
    // A phrase heard for the first time starts once its first note is made: a long phrase takes
    // a busy machine longer to make than a keystroke's note may wait. Its first note alone has the
    // samples it has in the whole phrase.
    if (phrase.tones.size() < 2)
        return connection->begin(sounds->keep(phrase, synthesize(phrase)));
    const std::vector<int16_t> head = synthesize(Phrase{phrase.accent, {phrase.tones.front()}});
    if (!connection->begin(head))
        return false;
    const std::vector<int16_t>& pcm = sounds->keep(phrase, synthesize(phrase));
    return connection->add(std::span(pcm).subspan(std::min(head.size(), pcm.size())));
}

} // namespace kelvoro
