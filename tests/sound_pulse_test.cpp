// The desktop output against real sound servers: none at all, and private ones (PulseAudio's own
// and PipeWire's PulseAudio service) with a null sink whose monitor is recorded and measured.
// Nothing here reaches the desktop's own server.
#include "core/game_phrases.h"
#include "core/game_state.h"
#include "core/synth.h"
#include "core/tunes.h"
#include "platform/pulse_output.h"
#include "platform/services.h"
#include "platform/tone_player.h"
#include "tests/support/pcm_measure.h"
#include "tests/support/phrase_takes.h"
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
#include <tuple>
#include <utility>
#include <vector>

namespace kelvoro {
namespace {

using Clock = std::chrono::steady_clock;
using testing::SoundServer;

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

size_t samplesIn(double ms)
{
    return static_cast<size_t>(ms * testing::MonitorRecording::rate / 1000);
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double percentile95(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[static_cast<size_t>(std::ceil(0.95 * static_cast<double>(values.size()))) - 1];
}

// The longest part of a stretch of sound without a millisecond of quiet in it.
std::span<const int16_t> longestSoundingStretch(std::span<const int16_t> pcm)
{
    const size_t quietLimit = samplesIn(1.0);
    size_t bestBegin = 0, bestEnd = 0, begin = 0, quiet = 0;
    for (size_t i = 0; i < pcm.size(); ++i) {
        quiet = std::abs(pcm[i]) > 150 ? 0 : quiet + 1;
        if (quiet >= quietLimit)
            begin = i + 1;
        else if (i + 1 - begin > bestEnd - bestBegin)
            std::tie(bestBegin, bestEnd) = std::pair(begin, i + 1);
    }
    return pcm.subspan(bestBegin, bestEnd - bestBegin);
}

const Phrase fanfare{gameAccent, {{38, 8}, {38, 16}, {42, 16}, {45, 8}, {42, 16}, {45, 4}}};
const Phrase wrongKey{gameAccent, {{40, 32}, {38, 32}}};

// What the monitor may still hold back of a phrase's tail.
constexpr double deliveryMs = 250.0;
// What a busy machine may add to a call that gave up on its server, beyond the stated margin.
constexpr double schedulingMs = 100.0;

// A take measured off the bounds is taken again, up to this many times. PipeWire's graph drops a
// period now and then on a busy machine, whatever its length (2.7 or 5.3 ms), inside phrases the
// server already holds whole and in the silences its recorder takes: about one phrase in ten
// with stress-ng --cpu 2 beside, so that a take of the game's 19 phrases seldom has none. A fault
// of the output's (a lost head, a late return, a drained period) shows in every take and fails.
constexpr int takesAllowed = 8;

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

class RealSoundTest : public ::testing::TestWithParam<SoundServer> {
protected:
    void SetUp() override
    {
        if (const std::string why = testing::whyLeftOut(GetParam()); !why.empty())
            GTEST_SKIP() << why;
        if (const std::string why = testing::whyNoPrivateServer(GetParam()); !why.empty())
            KELVORO_NO_REAL_ENVIRONMENT(why);
    }

    void start(testing::PrivatePulseServer& server)
    {
        if (!server.start())
            KELVORO_NO_REAL_ENVIRONMENT(std::string("the private ") + testing::nameOf(GetParam()) + " did not come up");
    }

    // Plays a phrase and returns what the sink received meanwhile.
    std::vector<int16_t> recorded(const testing::PrivatePulseServer& server, PulseToneOutput& output, const Phrase& phrase)
    {
        testing::MonitorRecording recording(server);
        EXPECT_TRUE(recording.running()) << "parec records nothing from the null sink";
        const size_t samplesAtStart = recording.samplesSoFar();
        output.play(phrase);
        recording.waitForSamples(samplesAtStart + samplesIn(phraseMs(phrase) + deliveryMs), std::chrono::seconds(5));
        return recording.stop();
    }
};

std::string serverName(const ::testing::TestParamInfo<SoundServer>& info)
{
    return testing::nameOf(info.param);
}

INSTANTIATE_TEST_SUITE_P(Servers, RealSoundTest, ::testing::Values(SoundServer::PulseAudio, SoundServer::PipeWire),
                         serverName);

TEST_P(RealSoundTest, PhrasesSoundAtTheirPitch)
{
    testing::PrivatePulseServer server(GetParam());
    start(server);
    if (IsSkipped() || HasFatalFailure())
        return;
    testing::ScopedEnv address("PULSE_SERVER", server.address());
    PulseToneOutput output;
    output.prepare();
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A take in which a busy server dropped a period is taken again, a bounded number of times;
        // the last is measured all the same, on each note's longest stretch without a drop (the
        // game's test sees to the drops).
        std::vector<int16_t> pcm;
        std::optional<testing::Loud> loud;
        for (int take = 1; take <= takesAllowed; ++take) {
            testing::MonitorRecording recording(server);
            ASSERT_TRUE(recording.running()) << "parec records nothing from the null sink";
            const size_t samplesAtStart = recording.samplesSoFar();
            c.call();
            recording.waitForSamples(samplesAtStart + samplesIn(phraseMs(c.phrase) + deliveryMs), std::chrono::seconds(5));
            // Only what came after the call: a new recording on PipeWire may begin with what the
            // sink played before it, the last phrase's tail.
            const std::vector<int16_t> all = recording.stop();
            ASSERT_LE(samplesAtStart, all.size());
            pcm.assign(all.begin() + static_cast<std::ptrdiff_t>(samplesAtStart), all.end());
            loud = testing::findLoud(pcm, 150);
            ASSERT_TRUE(loud.has_value()) << "nothing reached the sink";
            const auto whole = std::span<const int16_t>(pcm).subspan(loud->begin, loud->end - loud->begin);
            if (longestSoundingStretch(whole).size() == whole.size())
                break;
            std::printf("[ off      ] %s %s take %d: a period dropped\n", testing::nameOf(GetParam()), c.name, take);
        }

        double worstCents = 0, startMs = 0;
        for (const Tone& t : c.phrase.tones) {
            const double ms = toneMs(c.phrase.accent, t.length);
            // Measure inside the note, clear of its fades and of any slack in finding the onset.
            const auto first = loud->begin + samplesIn(startMs + 10);
            const auto count = samplesIn(ms - 20);
            ASSERT_LE(first + count, pcm.size());
            // A period a busy server dropped is no matter of pitch (the game's test sees to those):
            // the note is measured on its longest stretch without one.
            const auto stretch = longestSoundingStretch(std::span(pcm).subspan(first, count));
            ASSERT_GE(stretch.size(), count / 2) << "note " << t.note << " is broken up";
            const double hz = testing::zeroCrossingHz(stretch, testing::MonitorRecording::rate);
            const double cents = testing::centsOff(hz, semitoneHz(t.note + c.phrase.accent.pitch));
            EXPECT_NEAR(cents, 0.0, 5.0) << "note " << t.note << " at " << startMs << " ms: " << hz << " Hz";
            worstCents = std::max(worstCents, std::abs(cents));
            startMs += ms;
        }
        std::printf("[ measured ] %s %-14s pitch error up to %.3f cents\n", testing::nameOf(GetParam()), c.name,
                    worstCents);
    }
}

// A game's phrases as the player hears them: each whole, the game's silences between them, each
// soon after its call, and each call over only once its phrase has sounded. Each take plays the
// same phrases; one off in every take is the output's fault.
TEST_P(RealSoundTest, AGameSoundsWholeAndOnTime)
{
    testing::PrivatePulseServer server(GetParam());
    start(server);
    if (IsSkipped() || HasFatalFailure())
        return;
    testing::ScopedEnv address("PULSE_SERVER", server.address());
    PulseToneOutput output;
    output.prepare();
    const std::vector<testing::ScriptStep> script = testing::gameScript();

    // A phrase passes in the first take that measures it within the bounds, and the onsets in the
    // first take whose onsets are all measured and within them. An onset is taken by when the
    // recording had the phrase's first sample: PipeWire's sink hands its monitor on a period of its
    // graph after it mixed it, so that is later than the sink had it by that period and more.
    constexpr double onsetMedianMs = 10.0, onsetPercentile95Ms = 20.0;
    std::vector<std::string> off(script.size(), "not measured");
    std::string onsetsOff = "not measured";
    const auto pending = [&] { return !onsetsOff.empty() || std::ranges::any_of(off, [](auto& why) { return !why.empty(); }); };
    for (int take = 1; take <= takesAllowed && pending(); ++take) {
        const testing::ScriptTake measured = testing::playScript(server, output, script);
        std::string first;
        for (size_t i = 0; i < script.size(); ++i) {
            const std::string why = testing::whatIsOff(measured, i);
            if (why.empty())
                off[i].clear();
            else if (!off[i].empty())
                off[i] = why;
            if (!why.empty() && first.empty())
                first = "phrase " + std::to_string(i + 1) + ": " + why;
        }
        if (measured.phrases.size() == script.size()) {
            std::vector<double> onsets;
            for (const testing::PhraseTake& p : measured.phrases)
                onsets.push_back(p.onsetMs);
            char figures[120];
            std::snprintf(figures, sizeof figures, "onset median %.1f ms, 95th percentile %.1f ms", median(onsets),
                          percentile95(onsets));
            if (median(onsets) <= onsetMedianMs && percentile95(onsets) <= onsetPercentile95Ms) {
                if (!onsetsOff.empty())
                    std::printf("[ measured ] %s: %s\n", testing::nameOf(GetParam()), figures);
                onsetsOff.clear();
            } else if (!onsetsOff.empty()) {
                onsetsOff = figures;
                first += first.empty() ? figures : std::string(", ") + figures;
            }
        }
        if (!first.empty())
            std::printf("[ off      ] %s take %d, %s\n%s\n", testing::nameOf(GetParam()), take, first.c_str(),
                        testing::describe(measured).c_str());
    }
    for (size_t i = 0; i < script.size(); ++i)
        EXPECT_EQ(off[i], "") << "phrase " << i + 1 << " was off in every take";
    EXPECT_EQ(onsetsOff, "") << "the onsets were late in every take";
}

TEST_P(RealSoundTest, StreamIsNamedForTheMixer)
{
    testing::PrivatePulseServer server(GetParam());
    start(server);
    if (IsSkipped() || HasFatalFailure())
        return;
    testing::ScopedEnv address("PULSE_SERVER", server.address());
    PulseToneOutput output;
    output.play(wrongKey); // the stream stays open after its phrase, as the mixer would see it
    const std::string inputs = server.output({"pactl", "list", "sink-inputs"});
    for (const char* property : {"application.name = \"Kelvoro's Typing Class\"", "application.icon_name = \"kelvoro\"",
                                 "media.role = \"game\""})
        EXPECT_NE(inputs.find(property), std::string::npos) << property << " is missing from:\n" << inputs;
}

// A server that goes away in the middle of a game costs the notes played meanwhile, no more: each
// of those returns within its length and the stated margin, and the first note after the server
// is back sounds whole.
TEST_P(RealSoundTest, ServerThatGoesAwayCostsOnlyTheNotesMeanwhile)
{
    const double limitMs = phraseMs(wrongKey) + PulseToneOutput::answerMarginMs + schedulingMs;
    const struct {
        const char* name;
        bool startsFirst;
        std::function<void(testing::PrivatePulseServer&)> away;
        std::function<bool(testing::PrivatePulseServer&)> back;
    } cases[] = {
        {"starts later", false, [](auto&) {}, [](auto& s) { return s.start(); }},
        {"dies and starts again", true, [](auto& s) { s.stop(); }, [](auto& s) { return s.start(); }},
        {"is stopped and continued", true, [](auto& s) { s.freeze(); }, [](auto& s) {
             s.thaw();
             return true;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::PrivatePulseServer server(GetParam());
        testing::ScopedEnv address("PULSE_SERVER", server.address());
        PulseToneOutput output;
        output.prepare();
        if (c.startsFirst) {
            start(server);
            if (IsSkipped() || HasFatalFailure())
                return;
            output.play(wrongKey);
        }
        c.away(server);
        for (int note = 0; note < 3; ++note) {
            const double ms = timedMs([&] { output.play(wrongKey); });
            EXPECT_LE(ms, limitMs) << "note " << note << " while the server was away";
        }
        ASSERT_TRUE(c.back(server)) << "the server did not come back";
        const std::vector<int16_t> pcm = recorded(server, output, wrongKey);
        const auto loud = testing::findLoud(pcm, 150);
        ASSERT_TRUE(loud.has_value()) << "the note after the server came back did not sound";
        // The note sounds whole, no longer and no shorter than any other.
        const double soundedMs = static_cast<double>(loud->end - loud->begin) * 1000.0 / testing::MonitorRecording::rate;
        EXPECT_GE(soundedMs, phraseMs(wrongKey) - 2.0);
        EXPECT_LE(soundedMs, phraseMs(wrongKey) + 2.0);
    }
}

} // namespace
} // namespace kelvoro
