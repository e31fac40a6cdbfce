// The synthesizer: a phrase's length in samples, each note's pitch, and edges that do not click.
#include "core/synth.h"
#include "tests/support/pcm_measure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <span>

namespace kelvoro {
namespace {

const Phrase fanfare{gameAccent, {{38, 8}, {38, 16}, {42, 16}, {45, 8}, {42, 16}, {45, 4}}};

TEST(SynthTest, PhraseLastsItsNotesLengthsWithoutDrift)
{
    const struct {
        Phrase phrase;
        size_t samples;
    } cases[] = {
        {{gameAccent, {{40, 32}, {38, 32}}}, 9923},  // 225 ms
        {fanfare, 109148},                             // 2475 ms
        {{gameAccent, {{40, 32}, {40, 32}, {40, 32}}}, 14884},  // 337.5 ms: rounded once, not per note
        {{gameAccent, {}}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(synthesize(c.phrase).size(), c.samples);
}

TEST(SynthTest, SemitonesTwelveToTheOctaveAroundA440)
{
    EXPECT_DOUBLE_EQ(semitoneHz(50), 440.0);
    EXPECT_DOUBLE_EQ(semitoneHz(38), 220.0);
    EXPECT_NEAR(semitoneHz(36), 196.00, 0.01);
    EXPECT_NEAR(semitoneHz(51), 466.16, 0.01);
}

TEST(SynthTest, EachNoteSoundsAtItsPitchOneSemitoneUp)
{
    const std::vector<int16_t> pcm = synthesize(fanfare);
    const double perMs = synthRate / 1000.0;
    double startMs = 0;
    for (const Tone& t : fanfare.tones) {
        const double ms = toneMs(fanfare.accent, t.length);
        // Inside the note: where a fade brings the tone near zero, rounding to integers blurs the crossings.
        const auto first = static_cast<size_t>((startMs + 5) * perMs), last = static_cast<size_t>((startMs + ms - 5) * perMs);
        const double hz = testing::zeroCrossingHz(std::span(pcm).subspan(first, last - first), synthRate);
        EXPECT_NEAR(testing::centsOff(hz, semitoneHz(t.note + 1)), 0.0, 1.0) << "note " << t.note << " at " << startMs << " ms";
        startMs += ms;
    }
}

TEST(SynthTest, NotesFadeInAndOutSoNothingClicks)
{
    const std::vector<int16_t> pcm = synthesize(fanfare);
    ASSERT_FALSE(pcm.empty());
    EXPECT_EQ(pcm.front(), 0);
    EXPECT_LE(std::abs(pcm.back()), 50);
    // A sine at these pitches moves at most 2 pi f A / rate per sample, about 650 at 466 Hz;
    // a hard note edge would jump by up to the full amplitude of 10000.
    int maxStep = 0;
    for (size_t i = 1; i < pcm.size(); ++i)
        maxStep = std::max(maxStep, std::abs(pcm[i] - pcm[i - 1]));
    EXPECT_LT(maxStep, 700);
    EXPECT_TRUE(testing::findLoud(pcm, 9000).has_value());  // the fades leave the tone at full strength
}

TEST(SynthTest, RestIsSilentForItsLength)
{
    const std::vector<int16_t> pcm = synthesize({gameAccent, {{0, 16}, {45, 32}}});
    const size_t restEnd = 9923;  // 225 ms
    EXPECT_TRUE(std::all_of(pcm.begin(), pcm.begin() + restEnd, [](int16_t s) { return s == 0; }));
    const auto loud = testing::findLoud(pcm, 100);
    ASSERT_TRUE(loud.has_value());
    EXPECT_GE(loud->begin, restEnd);
}

} // namespace
} // namespace kelvoro
