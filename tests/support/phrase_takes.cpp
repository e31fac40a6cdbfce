/*
 * Measures how phrases really sound: the script is played through an output while the null sink's
 * monitor is recorded, the recording is cut into loud stretches, and stretch i is matched with
 * script step i. That pairing rests on the counts being equal, so playScript gives up with a
 * failure text when they differ. Lengths and silences are counted in samples, while calls and
 * pauses come from the steady clock. whatIsOff and describe work on the finished take alone,
 * without the server.
 */
#include "tests/support/phrase_takes.h"

#include "core/synth.h"
#include "tests/support/pcm_measure.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

namespace kelvoro::testing {

namespace {

using Clock = MonitorRecording::Clock;

constexpr int loudThreshold = 150;
// Silence this long parts two phrases; anything shorter is a gap inside one.
constexpr double partingMs = 25.0;
// How far the silence after a phrase may differ from the game's pause. A phrase starts at a
// period of the sink's (5 ms blocks of PulseAudio's null sink, 5.3 ms periods of PipeWire's
// graph) and its end falls anywhere in one, so the two ends of a silence fall up to a period
// either way of the pause; in most takes they are within this of it.
constexpr double silenceToleranceMs = 5.0;
// What the monitor may still hold back of the last phrase's tail.
constexpr double deliveryMs = 250.0;

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double samplesMs(size_t samples)
{
    // At 48 samples to the millisecond, 240 samples give 5.0 ms.
    return static_cast<double>(samples) * 1000.0 / MonitorRecording::rate;
}

// The loud stretches of a recording, and within each the longest silence.
struct Stretch {
    size_t begin;
    size_t end;
    size_t longestGap;
    size_t gapAt;
};

// One pass that counts the quiet samples since the last loud one and decides at the next loud
// sample what that silence was. With 25 ms at 48 kHz the limit is 1200 samples: 1199 quiet ones
// are a gap, 1200 start a new stretch.
std::vector<Stretch> loudStretches(std::span<const int16_t> pcm)
{
    const auto parting = static_cast<size_t>(partingMs * MonitorRecording::rate / 1000.0);
    std::vector<Stretch> stretches;
    size_t quiet = 0;
    for (size_t i = 0; i < pcm.size(); ++i) {
        if (std::abs(pcm[i]) <= loudThreshold) {
            ++quiet;
            continue;
        }
        // The first loud sample opens a stretch whatever silence came before it. A gap is entered
        // when it ends: quiet samples 100 to 339 and a loud one at 340 give a length of 240 and a
        // start of 340 - 240 = 100.
        if (stretches.empty() || quiet >= parting)
            stretches.push_back({i, i + 1, 0, 0});
        else if (quiet > stretches.back().longestGap)
            stretches.back() = {stretches.back().begin, i, quiet, i - quiet};
        // The end moves with loud samples only, so the silence after a phrase never lengthens it.
        stretches.back().end = i + 1;
        quiet = 0;
    }
    return stretches;
}

} // namespace

std::vector<ScriptStep> gameScript()
{
    std::vector<ScriptStep> script{
        {{gameAccent, {{38, 8}}}, 1000},
        {{gameAccent, {{38, 8}}}, 1000},
        {{gameAccent, {{45, 4}}}, 300},
    };
    // The 14 notes go round the 6 pauses, so the seventh note takes 60 ms again. The shortest
    // pause must stay well above partingMs, or two phrases would be measured as one.
    const int16_t tune[] = {38, 40, 42, 43, 45, 47, 49, 50, 49, 47, 45, 43, 42, 40};
    const int pauses[] = {60, 140, 90, 220, 70, 180};
    for (size_t i = 0; i < std::size(tune); ++i)
        script.push_back({{gameAccent, {{tune[i], 16}}}, pauses[i % std::size(pauses)]});
    script.push_back({{gameAccent, {{40, 32}, {38, 32}}}, 150});
    script.push_back({{gameAccent, {{38, 8}, {38, 16}, {42, 16}, {45, 8}, {42, 16}, {45, 4}}}, 0});
    return script;
}

ScriptTake playScript(const PrivatePulseServer& server, ToneOutput& output, std::span<const ScriptStep> script)
{
    MonitorRecording recording(server);
    if (!recording.running())
        return {{}, "parec records nothing from the null sink"};
    // Both lists get one entry per step, so index i means the same phrase here, in the script and
    // in the stretches.
    std::vector<Clock::time_point> calls, returns;
    size_t samplesAtLastCall = 0;
    for (const ScriptStep& step : script) {
        // Overwritten at each step; after the loop it holds the count from just before the last
        // call, from which the wait for the tail is reckoned.
        samplesAtLastCall = recording.samplesSoFar();
        calls.push_back(Clock::now());
        output.play(step.phrase);
        returns.push_back(Clock::now());
        std::this_thread::sleep_for(std::chrono::milliseconds(step.pauseAfterMs));
    }
    const double lastMs = phraseMs(script.back().phrase) + deliveryMs;
    // A 1000 ms phrase waits for (1000 + 250) * 48 = 60000 samples past that count. A timeout is
    // not reported here; the check of the tail below sees a recording that is too short.
    recording.waitForSamples(samplesAtLastCall + static_cast<size_t>(lastMs * MonitorRecording::rate / 1000.0), std::chrono::seconds(5));
    // Stopping comes before any use of arrivedBy or playedBy, which need the complete list of
    // arrivals.
    const std::vector<int16_t> pcm = recording.stop();

    const std::vector<Stretch> stretches = loudStretches(pcm);
    if (stretches.size() != script.size()) {
        std::string failure = "the recording holds " + std::to_string(stretches.size()) + " phrases, not "
            + std::to_string(script.size()) + ":";
        for (const Stretch& s : stretches)
            failure += " " + std::to_string(std::lround(samplesMs(s.end - s.begin))) + " ms";
        return {{}, failure};
    }
    ScriptTake take;
    for (size_t i = 0; i < script.size(); ++i) {
        const Stretch& s = stretches[i];
        const bool last = i + 1 == script.size();
        take.phrases.push_back({
            .expectedMs = phraseMs(script[i].phrase),
            .callMs = msBetween(calls[i], returns[i]),
            .onsetMs = msBetween(calls[i], recording.arrivedBy(s.begin)),
            .earliestOnsetMs = msBetween(calls[i], recording.playedBy(s.begin)),
            .soundedMs = samplesMs(s.end - s.begin),
            .longestGapMs = samplesMs(s.longestGap),
            .gapAtMs = samplesMs(s.gapAt - s.begin),
            .silenceAfterMs = last ? 0.0 : samplesMs(stretches[i + 1].begin - s.end),
            .pausedMs = last ? 0.0 : msBetween(returns[i], calls[i + 1]),
        });
    }
    // At least 240 samples (5 ms) must follow the last loud one, or the phrase may have been cut
    // off. The measured phrases are kept beside this failure.
    if (pcm.size() < stretches.back().end + static_cast<size_t>(MonitorRecording::rate / 200))
        take.failure = "the recording ended before the last phrase's tail";
    return take;
}

// The checks run in order and the first one missed is the one reported. A 500 ms phrase passes
// with 498 to 502 ms sounded and a call of 495 to 530 ms. Gaps under 2 ms are let through, since
// the quiet samples where a wave crosses zero count as gaps too.
std::string whatIsOff(const ScriptTake& take, size_t phrase)
{
    // A take that failed before measuring has no phrases, so its failure is the answer for any
    // index.
    if (phrase >= take.phrases.size())
        return take.failure.empty() ? "not measured" : take.failure;
    const PhraseTake& p = take.phrases[phrase];
    const bool last = phrase + 1 == take.phrases.size();
    char why[160] = "";
    if (std::abs(p.soundedMs - p.expectedMs) > 2.0)
        std::snprintf(why, sizeof why, "sounded %.1f ms of %.1f", p.soundedMs, p.expectedMs);
    else if (p.longestGapMs >= 2.0)
        std::snprintf(why, sizeof why, "%.1f ms of silence %.1f ms after its start", p.longestGapMs, p.gapAtMs);
    else if (!last && std::abs(p.silenceAfterMs - p.pausedMs) > silenceToleranceMs)
        std::snprintf(why, sizeof why, "%.1f ms of silence after it for a pause of %.1f", p.silenceAfterMs, p.pausedMs);
    else if (p.callMs < p.expectedMs - 5.0)
        std::snprintf(why, sizeof why, "the call returned %.1f ms before its length", p.expectedMs - p.callMs);
    else if (p.callMs > p.expectedMs + 30.0)
        std::snprintf(why, sizeof why, "the call returned %.1f ms after its length", p.callMs - p.expectedMs);
    else if (last && !take.failure.empty())
        return take.failure;
    return why;
}

std::string describe(const ScriptTake& take)
{
    std::string text;
    for (const PhraseTake& p : take.phrases) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "  %7.1f ms of %7.1f, onset %5.1f ms (at least %5.1f), call %7.1f ms, gap %4.1f ms at %6.1f, silence %7.1f ms for %7.1f\n",
                      p.soundedMs, p.expectedMs, p.onsetMs, p.earliestOnsetMs, p.callMs, p.longestGapMs, p.gapAtMs, p.silenceAfterMs,
                      p.pausedMs);
        text += line;
    }
    return text + take.failure;
}

} // namespace kelvoro::testing
