// The level melodies: which level plays which, what loadMelody() leaves in the melody, and the wrap at the note count.
#include "core/game_state.h"
#include "core/tunes.h"
#include "core/game_phrases.h"
#include "platform/tone_player.h"
#include "tests/support/recording_tones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <new>
#include <span>
#include <sstream>
#include <vector>

namespace kelvoro {
namespace {

// The melodies as the composer wrote them, in groups of ten, kept apart from the game's tables
// so a slip in either shows.
const char* const written[melodyCount] = {
    "42 40 38 40 42 42 42 40 40 40  42 45 45 42 40 38 40 42 42 42  40 40 42 40 38",
    "45 42 45 45 42 45 47 45 43 42  40 42 43 42 43 45 38 38 38 38  40 42 43 45 45 40 40 43 42 40  38",
    "38 38 45 45 47 47 45 43 43 42  42 40 40 38 45 45 43 43 42 42  40 45 45 43 43 42 42 40 38 38"
    "  45 45 47 47 45 43 43 42 42 40  40 38",
    "43 43 45 47 43 47 45 38 43 43  45 47 43 42 38 43 43 45 47 48  47 45 43 42 38 40 42 43 43 43"
    "  40 42 40 38 40 42 43 38 40 38  36 35 36 38 40 42 40 38 40 42  43 40 38 43 42 45 43 43 43",
};

std::vector<int16_t> parse(const char* text)
{
    std::istringstream in(text);
    std::vector<int16_t> out;
    for (int16_t n; in >> n;)
        out.push_back(n);
    return out;
}

std::span<const int16_t> currentMelody(const Melody& melody, int t)
{
    return {melody.notes, static_cast<size_t>(melodyLengths[t])};
}

class TunesTest : public ::testing::Test {
protected:
    testing::RecordingTones tones;
    GameState state;
};

TEST_F(TunesTest, TablesHoldTheWrittenMelodies)
{
    const std::span<const int16_t> tables[melodyCount] = {sound1, sound2, sound3, sound4};
    for (int t = 0; t < melodyCount; ++t) {
        SCOPED_TRACE(t + 1);
        const std::vector<int16_t> expected = parse(written[t]);
        EXPECT_EQ(melodyLengths[t], static_cast<int16_t>(expected.size()));
        EXPECT_TRUE(std::ranges::equal(tables[t], expected));
    }
}

TEST_F(TunesTest, LevelChoosesMelodyInACycleOfFour)
{
    // Levels past the predefined eighteen keep the cycle: 19 plays tune 3, 20 tune 4.
    const struct {
        int16_t level;
        int tune;
    } cases[] = {{1, 1}, {5, 1}, {17, 1}, {2, 2}, {18, 2}, {3, 3}, {15, 3}, {19, 3}, {4, 4}, {16, 4}, {20, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        state.play.level = c.level;
        loadMelody(state.melody, state.play.level);
        EXPECT_TRUE(std::ranges::equal(currentMelody(state.melody, c.tune - 1), parse(written[c.tune - 1])));
    }
}

TEST(Tunes, TheMelodyHoldsZerosUntilTheFirstSong)
{
    // A game state made on memory that held something else, so that a melody left without its
    // start value shows.
    struct alignas(GameState) Memory {
        unsigned char bytes[sizeof(GameState)];
    };
    const auto memory = std::make_unique<Memory>();
    // Volatile, so that the compiler keeps the stores although a constructor follows them.
    volatile unsigned char* bytes = memory->bytes;
    for (size_t i = 0; i < sizeof memory->bytes; ++i)
        bytes[i] = 0x5a;
    GameState* fresh = new (memory->bytes) GameState;
    EXPECT_TRUE(std::ranges::all_of(fresh->melody.notes, [](int16_t n) { return n == 0; }))
        << ::testing::PrintToString(fresh->melody.notes);
    fresh->~GameState();
}

TEST_F(TunesTest, ShorterMelodyLeavesTheRestOfALongerOne)
{
    state.play.level = 4;
    loadMelody(state.melody, state.play.level);
    state.play.level = 1;
    loadMelody(state.melody, state.play.level);
    EXPECT_TRUE(std::ranges::equal(currentMelody(state.melody, 0), std::span(sound1)));
    EXPECT_TRUE(std::ranges::equal(std::span(state.melody.notes).subspan(25, 59 - 25), std::span(sound4).subspan(25)));
    EXPECT_EQ(state.melody.notes[59], 0);  // no melody reaches the last position
}

TEST_F(TunesTest, RightKeystrokesWalkTheMelodyAndStartOverAfterItsLastNote)
{
    // The judging plays rightKeyPhrase(melody, right keystrokes mod n) with n the level melody's note count.
    for (int16_t lvl = 1; lvl <= melodyCount; ++lvl) {
        SCOPED_TRACE(lvl);
        state.play.level = lvl;
        loadMelody(state.melody, state.play.level);
        const int16_t n = melodyLengths[lvl - 1];
        tones.phrases.clear();
        for (int16_t hit = 0; hit <= n; ++hit)
            if (const std::optional<Phrase> phrase = rightKeyPhrase(state.melody, static_cast<int16_t>(hit % n)))
                playPhrase(*phrase);

        std::vector<int16_t> played;
        for (const Phrase& p : tones.phrases) {
            ASSERT_EQ(p.tones.size(), 1u);
            EXPECT_EQ(p.tones[0].length, 16);
            played.push_back(p.tones[0].note);
        }
        std::vector<int16_t> expected = parse(written[lvl - 1]);
        expected.push_back(expected.front());
        EXPECT_EQ(played, expected);
    }
}

} // namespace
} // namespace kelvoro
