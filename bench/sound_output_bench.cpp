// The tone output against private sound servers, PulseAudio's own and PipeWire's PulseAudio
// service: a game's phrases played N times (-n N, default 5) into each server's null sink, and
// the onset, length, silence and gaps as recorded from its monitor. Run by hand; pass
// "pulseaudio" or "pipewire" to measure one server only; KELVORO_BENCH_DETAIL=1 prints every
// phrase of every take.
#include "platform/pulse_output.h"
#include "tests/support/phrase_takes.h"
#include "tests/support/private_pulse.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace kelvoro;
using namespace kelvoro::testing;

namespace {

// Works on its own copy, so the caller's values keep their order. The fraction is rounded to the
// nearest index, with no interpolation: for 20 values, 0.95 gives 0.95 * 19 + 0.5 = 18.55, so
// index 18, the second largest.
double percentile(std::vector<double> values, double fraction)
{
    // Without this, size() - 1 would wrap round to a huge unsigned number.
    if (values.empty())
        return 0.0;
    std::ranges::sort(values);
    const auto at = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

// Samples from all takes pooled, one per recorded phrase, except that silenceError has one fewer
// for each take.
struct Figures {
    std::vector<double> onset, earliestOnset, lengthError, silenceError, gap, callOver;
    int takesOff = 0;
};

void print(const char* what, const std::vector<double>& v)
{
    if (v.empty())
        return;
    std::printf("  %-26s median %6.1f  p95 %6.1f  min %6.1f  max %6.1f\n", what, percentile(v, 0.5),
                percentile(v, 0.95), *std::ranges::min_element(v), *std::ranges::max_element(v));
}

// A server that cannot be run here is skipped and still counts as success; the result is false
// only when one that should run fails to start.
bool measure(SoundServer kind, int takes)
{
    if (const std::string why = whyNoPrivateServer(kind); !why.empty()) {
        std::printf("%s: left out, %s\n", nameOf(kind), why.c_str());
        return true;
    }
    PrivatePulseServer server(kind);
    if (!server.start()) {
        std::printf("%s: the private server did not come up\n", nameOf(kind));
        return false;
    }
    // The PulseAudio client library takes its server from this variable, so it is set before the
    // output is made and prepared; otherwise the phrases could go to the user's own sound server.
    setenv("PULSE_SERVER", server.address().c_str(), 1);
    PulseToneOutput output;
    output.prepare();
    const std::vector<ScriptStep> script = gameScript();
    Figures f;
    for (int t = 0; t < takes; ++t) {
        const ScriptTake take = playScript(server, output, script);
        bool off = false;
        for (size_t i = 0; i < script.size(); ++i)
            if (const std::string why = whatIsOff(take, i); !why.empty()) {
                off = true;
                std::printf("%s take %d, phrase %zu: %s\n", nameOf(kind), t + 1, i + 1, why.c_str());
            }
        // Counts takes, not phrases: three phrases off in one take add one.
        f.takesOff += off ? 1 : 0;
        if (std::getenv("KELVORO_BENCH_DETAIL"))
            std::printf("%s", describe(take).c_str());
        for (size_t i = 0; i < take.phrases.size(); ++i) {
            const PhraseTake& p = take.phrases[i];
            f.onset.push_back(p.onsetMs);
            f.earliestOnset.push_back(p.earliestOnsetMs);
            f.lengthError.push_back(p.soundedMs - p.expectedMs);
            f.gap.push_back(p.longestGapMs);
            f.callOver.push_back(p.callMs - p.expectedMs);
            // The last phrase has no successor to end its silence, so a take of ten phrases gives
            // nine values.
            if (i + 1 < take.phrases.size())
                f.silenceError.push_back(p.silenceAfterMs - p.pausedMs);
        }
    }
    // Keeps this server's address from reaching the check and start of the next one.
    unsetenv("PULSE_SERVER");
    std::printf("%s: %d takes of %zu phrases, %d with a phrase off\n", nameOf(kind), takes, script.size(), f.takesOff);
    print("onset (ms)", f.onset);
    print("onset, least possible (ms)", f.earliestOnset);
    print("length - written (ms)", f.lengthError);
    print("silence - pause (ms)", f.silenceError);
    print("gap inside (ms)", f.gap);
    print("call - written (ms)", f.callOver);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    int takes = 5;
    std::vector<SoundServer> kinds{SoundServer::PulseAudio, SoundServer::PipeWire};
    for (int i = 1; i < argc; ++i) {
        // A count below 1, or one that is not a number, becomes a single take. A trailing "-n"
        // without a value is ignored, as are unknown arguments, and of two server names the last
        // one wins.
        if (!std::strcmp(argv[i], "-n") && i + 1 < argc)
            takes = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "pulseaudio"))
            kinds = {SoundServer::PulseAudio};
        else if (!std::strcmp(argv[i], "pipewire"))
            kinds = {SoundServer::PipeWire};
    }
    bool ok = true;
    // measure() stands before ok, so that a failure of the first server does not short-circuit the
    // second one's run.
    for (const SoundServer kind : kinds)
        ok = measure(kind, takes) && ok;
    return ok ? 0 : 1;
}
