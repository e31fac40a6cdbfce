// The desktop output against real PulseAudio servers: none at all, and a private one with a null
// sink whose monitor is recorded and measured. Nothing here reaches the desktop's own server.
#include "core/game_state.h"
#include "core/synth.h"
#include "core/tunes.h"
#include "platform/pulse_output.h"
#include "platform/services.h"
#include "platform/tone_player.h"
#include "tests/support/pcm_measure.h"
#include "tests/support/private_pulse.h"
#include "tests/support/scoped_env.h"

#include <gtest/gtest.h>

#include <unistd.h>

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

const Phrase fanfare{gameAccent, {{38, 8}, {38, 16}, {42, 16}, {45, 8}, {42, 16}, {45, 4}}};

TEST(PulseOutputTest, NoServerCostsNoTime)
{
    testing::ScopedEnv server("PULSE_SERVER", "unix:/nonexistent/kelvoro-test/native");
    PulseToneOutput output;
    output.prepare(); // as the title screen does: the library's one-time opening is not a phrase's
    // Every attempt finds no server within about 2 ms. On a busy machine one of them may still lose
    // its processor for longer; a player that waits for a server is slow in every attempt.
    std::vector<double> ms;
    for (int attempt = 0; attempt < 5; ++attempt)
        ms.push_back(timedMs([&] { output.play(fanfare); }));
    EXPECT_LE(std::ranges::count_if(ms, [](double m) { return m >= 20.0; }), 1)
        << "attempts took " << ::testing::PrintToString(ms) << " ms";
}

class RealSoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const std::string why = testing::whyNoPrivateServer(); !why.empty())
            GTEST_SKIP() << why;
    }

    // A private PipeWire that cannot be had is this machine's limit, not the player's: the test is
    // skipped. PulseAudio's own server always comes up, so there it is a failure.
    void start(testing::PrivatePulseServer& server)
    {
        if (server.start())
            return;
        if (server.pipeWire())
            GTEST_SKIP() << "the private PipeWire with its PulseAudio service did not come up";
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
        {"countdown step", [] { playsound(38, 8); }, {gameAccent, {{38, 8}}}},
        {"right key", [] {
             Melody melody;
             loadMelody(melody, 1);
             music_right(melody, 1);
         }, {gameAccent, {{40, 16}}}},
        {"wrong key", music_wrong, {gameAccent, {{40, 32}, {38, 32}}}},
        {"level change", music_changelevel, fanfare},
    };
    struct Take {
        std::vector<int16_t> pcm;
        testing::Loud loud;
        double callMs;
        double onsetMs;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A starved stream measures the machine's load, not the player: such a take is retried.
        std::optional<Take> take;
        for (int attempt = 1; attempt <= 5 && !take; ++attempt) {
            testing::MonitorRecording recording(server);
            ASSERT_TRUE(recording.running()) << "parec records nothing from the null sink";
            const auto start = Clock::now();
            c.call();
            const double callMs = msSince(start, Clock::now());
            usleep(150'000);  // the monitor delivers the phrase's tail a little after the sink played it
            std::vector<int16_t> pcm = recording.stop();
            const auto loud = testing::findLoud(pcm, 150);
            ASSERT_TRUE(loud.has_value()) << "nothing reached the sink";
            const double gapMs = longestGapMs(pcm, *loud, 150);
            if (gapMs < 5.0)
                take = Take{std::move(pcm), *loud, callMs, msSince(start, recording.arrivedBy(loud->begin))};
            else
                std::printf("[ starved  ] %s, take %d: %.1f ms of silence inside the phrase\n", c.name, attempt, gapMs);
        }
        ASSERT_TRUE(take.has_value()) << "the stream starved in every take";
        const auto& [pcm, loud, callMs, onsetMs] = *take;

        const double expectedMs = phraseMs(c.phrase);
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

        EXPECT_LT(onsetMs, 80.0) << "the first note starts late";
        // The null sink renders a block ahead of the clock, so a drain may end a few ms early.
        EXPECT_GE(callMs, expectedMs - 20.0) << "returned before the phrase had sounded";
        EXPECT_LT(callMs, expectedMs + 100.0) << "returned long after the phrase had sounded";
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
    const Phrase wrong{gameAccent, {{40, 32}, {38, 32}}};
    EXPECT_LT(timedMs([&] { output.play(wrong); }), 20.0);

    start(server);
    if (IsSkipped() || HasFatalFailure())
        return;
    testing::MonitorRecording recording(server);
    ASSERT_TRUE(recording.running()) << "parec records nothing from the null sink";
    output.play(wrong);
    usleep(150'000);
    EXPECT_TRUE(testing::findLoud(recording.stop(), 150).has_value());
}

} // namespace
} // namespace kelvoro
