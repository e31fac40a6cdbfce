// The desktop output against real PulseAudio servers: none at all, and a private one with a null
// sink whose monitor is recorded and measured. Nothing here reaches the desktop's own server.
#include "core/game_state.h"
#include "core/synth.h"
#include "core/tunes.h"
#include "platform/pulse_output.h"
#include "platform/services.h"
#include "core/game_phrases.h"
#include "platform/tone_player.h"
#include "tests/support/pcm_measure.h"
#include "tests/support/private_pulse.h"
#include "tests/support/real_environment.h"
#include "tests/support/scoped_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kelvoro {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double timedMs(const std::function<void()>& call)
{
    const auto start = Clock::now();
    call();
    return msSince(start, Clock::now());
}

// Installs an output for the player's operations while it lives.
class Installed {
public:
    explicit Installed(ToneOutput& output) { platform().tones = &output; }
    ~Installed() { platform().tones = nullptr; }
};

// The longest run of silence between the first and the last loud sample, in ms. A phrase has
// none: its notes follow each other without a rest. One means the stream starved, the player's
// writes not scheduled in time on a busy machine, and the sink played silence in the gap.
double longestGapMs(std::span<const int16_t> pcm, testing::Loud loud, int threshold)
{
    size_t longest = 0, run = 0;
    for (size_t i = loud.begin; i < loud.end; ++i) {
        run = std::abs(pcm[i]) > threshold ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return static_cast<double>(longest) * 1000.0 / synthRate;
}

size_t samplesIn(double ms)
{
    return static_cast<size_t>(ms * synthRate / 1000);
}

const Phrase fanfare{gameAccent, {{38, 8}, {38, 16}, {42, 16}, {45, 8}, {42, 16}, {45, 4}}};
const Phrase wrongKey{gameAccent, {{40, 32}, {38, 32}}};

// The latest a phrase's first note may reach the recording after the call.
constexpr double onsetLimitMs = 80.0;
// What the monitor may still hold back of a phrase's tail: a little more than a block of parec's.
constexpr double deliveryMs = 150.0;

// Waits until the recording holds a phrase's tail: its samples, counted from those recorded when
// it was started, with the onset's allowance and the monitor's delivery.
bool waitForTail(const testing::MonitorRecording& recording, size_t samplesAtStart, const Phrase& phrase)
{
    return recording.waitForSamples(samplesAtStart + samplesIn(phraseMs(phrase) + onsetLimitMs + deliveryMs),
                                    std::chrono::seconds(5));
}

// Plays where no server answers: each finds none within about 2 ms. On a busy machine one of five
// may still lose its processor for longer; a player that waits for a server is slow in every one.
void expectNoWaitForAServer(PulseToneOutput& output, const Phrase& phrase)
{
    std::vector<double> ms;
    for (int attempt = 0; attempt < 5; ++attempt)
        ms.push_back(timedMs([&] { output.play(phrase); }));
    EXPECT_LE(std::ranges::count_if(ms, [](double m) { return m >= 20.0; }), 1)
        << "attempts took " << ::testing::PrintToString(ms) << " ms";
}

TEST(PulseOutputTest, NoServerCostsNoTime)
{
    testing::ScopedEnv server("PULSE_SERVER", "unix:/nonexistent/kelvoro-test/native");
    PulseToneOutput output;
    output.prepare(); // as the title screen does: the library's one-time opening is not a phrase's
    expectNoWaitForAServer(output, fanfare);
}

class RealSoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const std::string why = testing::whyNoPrivateServer(); !why.empty())
            KELVORO_NO_REAL_ENVIRONMENT(why);
    }

    // A private PipeWire that cannot be had is this machine's limit, not the player's: the test is
    // skipped, unless the test command installed the tools. PulseAudio's own server always comes
    // up, so there it is a failure.
    void start(testing::PrivatePulseServer& server)
    {
        if (server.start())
            return;
        if (server.pipeWire())
            KELVORO_NO_REAL_ENVIRONMENT("the private PipeWire with its PulseAudio service did not come up");
        FAIL() << "the private PulseAudio server did not come up";
    }
};

TEST_F(RealSoundTest, PhrasesSoundAtTheirPitchAndLength)
{
    testing::PrivatePulseServer server;
    start(server);
    if (IsSkipped() || HasFatalFailure())
        return;
    testing::ScopedEnv address("PULSE_SERVER", server.address());
    PulseToneOutput output;
    output.prepare(); // as the title screen does before the first phrase
    Installed installed(output);

    const struct {
        const char* name;
        std::function<void()> call;
        Phrase phrase;
    } cases[] = {
        {"countdown step", [] { playPhrase(notePhrase(38, 8)); }, {gameAccent, {{38, 8}}}},
        {"right key", [] {
             Melody melody;
             loadMelody(melody, 1);
             playPhrase(*rightKeyPhrase(melody, 1));
         }, {gameAccent, {{40, 16}}}},
        {"wrong key", [] { playPhrase(wrongKeyPhrase()); }, wrongKey},
        {"level change", [] { playPhrase(levelChangePhrase()); }, fanfare},
    };
    struct Take {
        std::vector<int16_t> pcm;
        testing::Loud loud;
        double callMs;
        double onsetMs;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double expectedMs = phraseMs(c.phrase);
        // A take measured late (a starved stream, a late onset, tail or return) measures the
        // machine's load, not the player: it is taken again. A player that is late every time fails.
        // On a busy machine the 2.5-second fanfare has starved in four takes running.
        std::optional<Take> take;
        std::string late;
        for (int attempt = 1; attempt <= 8 && !take; ++attempt) {
            testing::MonitorRecording recording(server);
            ASSERT_TRUE(recording.running()) << "parec records nothing from the null sink";
            const size_t samplesAtStart = recording.samplesSoFar();
            const auto start = Clock::now();
            c.call();
            const double callMs = msSince(start, Clock::now());
            const bool tailArrived = waitForTail(recording, samplesAtStart, c.phrase);
            std::vector<int16_t> pcm = recording.stop();
            const auto loud = testing::findLoud(pcm, 150);
            ASSERT_TRUE(loud.has_value()) << "nothing reached the sink";
            const double gapMs = longestGapMs(pcm, *loud, 150);
            const double onsetMs = msSince(start, recording.arrivedBy(loud->begin));
            char why[120] = "";
            if (!tailArrived || loud->end + samplesIn(5) > pcm.size())
                std::snprintf(why, sizeof why, "the recording ended before the phrase's tail");
            else if (gapMs >= 5.0)
                std::snprintf(why, sizeof why, "%.1f ms of silence inside the phrase", gapMs);
            else if (onsetMs >= onsetLimitMs)
                std::snprintf(why, sizeof why, "the first note started after %.1f ms", onsetMs);
            else if (callMs >= expectedMs + 100.0)
                std::snprintf(why, sizeof why, "the call returned %.1f ms after the phrase's length", callMs - expectedMs);
            late = why;
            if (late.empty())
                take = Take{std::move(pcm), *loud, callMs, onsetMs};
            else
                std::printf("[ late     ] %s, take %d: %s\n", c.name, attempt, why);
        }
        ASSERT_TRUE(take.has_value()) << "every take was late, the last: " << late;
        const auto& [pcm, loud, callMs, onsetMs] = *take;

        const double soundedMs = static_cast<double>(loud.end - loud.begin) * 1000.0 / synthRate;
        EXPECT_NEAR(soundedMs, expectedMs, 3.0);

        double worstCents = 0, startMs = 0;
        for (const Tone& t : c.phrase.tones) {
            const double ms = toneMs(c.phrase.accent, t.length);
            // Measure inside the note, clear of its fades and of any slack in finding the onset.
            const auto first = loud.begin + static_cast<size_t>((startMs + 10) * synthRate / 1000);
            const auto count = static_cast<size_t>((ms - 20) * synthRate / 1000);
            ASSERT_LE(first + count, pcm.size());
            const double hz = testing::zeroCrossingHz(std::span(pcm).subspan(first, count), synthRate);
            const double cents = testing::centsOff(hz, semitoneHz(t.note + c.phrase.accent.pitch));
            EXPECT_NEAR(cents, 0.0, 5.0) << "note " << t.note << " at " << startMs << " ms: " << hz << " Hz";
            worstCents = std::max(worstCents, std::abs(cents));
            startMs += ms;
        }

        // The null sink renders a block ahead of the clock, so a drain may end a few ms early.
        EXPECT_GE(callMs, expectedMs - 20.0) << "returned before the phrase had sounded";
        std::printf("[ measured ] %-14s length %.1f ms (expected %.1f), pitch error up to %.3f cents, "
                    "onset within %.1f ms, call %.1f ms\n",
                    c.name, soundedMs, expectedMs, worstCents, onsetMs, callMs);
    }
}

TEST_F(RealSoundTest, ServerThatStartsLaterIsUsed)
{
    testing::PrivatePulseServer server;
    testing::ScopedEnv address("PULSE_SERVER", server.address());
    PulseToneOutput output;
    output.prepare();
    expectNoWaitForAServer(output, wrongKey);

    start(server);
    if (IsSkipped() || HasFatalFailure())
        return;
    testing::MonitorRecording recording(server);
    ASSERT_TRUE(recording.running()) << "parec records nothing from the null sink";
    const size_t samplesAtStart = recording.samplesSoFar();
    output.play(wrongKey);
    ASSERT_TRUE(waitForTail(recording, samplesAtStart, wrongKey)) << "the recording stalled";
    EXPECT_TRUE(testing::findLoud(recording.stop(), 150).has_value());
}

} // namespace
} // namespace kelvoro
