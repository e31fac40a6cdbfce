// The player's phrases as the sound output receives them: notes, length codes, accent and lengths in time.
#include "core/game_state.h"
#include "core/phrase.h"
#include "core/tunes.h"
#include "core/game_phrases.h"
#include "platform/tone_player.h"
#include "tests/support/recording_tones.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace kelvoro {
namespace {

// Checks what reaches the sound output, without any sound being made. Core functions build a
// phrase from notes or from a loaded melody, playPhrase hands it over, and the tests read it back
// from the recording output's list. That list grows with each phrase played, and each test starts
// with a fixture of its own. A melody must be loaded for the level before a right keystroke can be
// turned into its note.
class TonePlayerTest : public ::testing::Test {
protected:
    testing::RecordingTones tones;
    GameState state;
};

TEST(ToneLengthTest, DottedLengthsAtTempo100)
{
    const struct {
        int16_t code;
        double ms;
    } cases[] = {{4, 900.0}, {8, 450.0}, {16, 225.0}, {32, 112.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(toneMs(gameAccent, c.code), c.ms) << "code " << c.code;
    EXPECT_DOUBLE_EQ(toneMs(Accent{100, 1, 0}, 4), 600.0);
    // Two dots add a half and a quarter: at tempo 120 a quarter note is 500 ms, so 500 + 250 + 125
    // = 875.
    EXPECT_DOUBLE_EQ(toneMs(Accent{120, 0, 2}, 4), 875.0);
    EXPECT_EQ(toneMs(gameAccent, 0), 0.0);
}

TEST_F(TonePlayerTest, FixedPhrasesPlayTheirNotesInTheGameAccent)
{
    const struct {
        const char* name;
        std::function<void()> call;
        std::vector<Tone> tones;
        double ms;
    } cases[] = {
        {"countdown step", [] { playPhrase(notePhrase(38, 8)); }, {{38, 8}}, 450.0},
        {"countdown go", [] { playPhrase(notePhrase(50, 4)); }, {{50, 4}}, 900.0},
        {"wrong key", [] { playPhrase(wrongKeyPhrase()); }, {{40, 32}, {38, 32}}, 225.0},
        {"level change", [] { playPhrase(levelChangePhrase()); }, {{38, 8}, {38, 16}, {42, 16}, {45, 8}, {42, 16}, {45, 4}}, 2475.0},
        {"bonus", [] { playPhrase(bonusRoundPhrase()); }, {{50, 8}, {45, 16}, {42, 16}, {38, 8}, {50, 8}, {45, 4}}, 2700.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, front() would still return the first case's phrase.
        tones.phrases.clear();
        c.call();
        ASSERT_EQ(tones.phrases.size(), 1u);
        const Phrase& p = tones.phrases.front();
        EXPECT_EQ(p.accent, (Accent{100, 1, 1}));
        EXPECT_EQ(p.tones, c.tones);
        EXPECT_DOUBLE_EQ(phraseMs(p), c.ms);
    }
}

TEST_F(TonePlayerTest, RightKeystrokePlaysThatNoteOfTheLevelMelodyAsASixteenth)
{
    state.play.level = 3;
    loadMelody(state.melody, state.play.level);
    // Melody 3 has 42 notes, so 41 is its last position.
    for (int position : {4, 41})
        if (const std::optional<Phrase> phrase = rightKeyPhrase(state.melody, position))
            playPhrase(*phrase);
    ASSERT_EQ(tones.phrases.size(), 2u);
    EXPECT_EQ(tones.phrases[0].tones, (std::vector<Tone>{{sound3[4], 16}}));
    EXPECT_EQ(tones.phrases[1].tones, (std::vector<Tone>{{sound3[41], 16}}));
    EXPECT_EQ(tones.phrases[1].accent, gameAccent);
}

TEST_F(TonePlayerTest, RightKeystrokeOutsideTheBufferPlaysNothing)
{
    state.play.level = 4;
    loadMelody(state.melody, state.play.level);
    // The result is empty here, so callers must test it before dereferencing.
    EXPECT_FALSE(rightKeyPhrase(state.melody, -1));
    EXPECT_FALSE(rightKeyPhrase(state.melody, soundCapacity));
}

TEST_F(TonePlayerTest, SongPlaysNothingAndIgnoresSoundmode)
{
    state.settings.soundOn = false;
    state.play.level = 2;
    loadMelody(state.melody, state.play.level);
    // Loading only fills the note buffer, and it is given no settings that could stop it.
    EXPECT_TRUE(tones.phrases.empty());
    EXPECT_EQ(state.melody.notes[0], sound2[0]);
}

} // namespace
} // namespace kelvoro
