// The phrases the desktop output keeps, and the first-note head it starts a new phrase with.
#include "core/synth.h"
#include "platform/phrase_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvoro {
namespace {

const Phrase fanfare{gameAccent, {{38, 8}, {38, 16}, {42, 16}, {45, 8}, {42, 16}, {45, 4}}};

TEST(PhraseSoundsTest, KeepsWhatWasMadeAndTellsPhrasesApart)
{
    PhraseSounds sounds;
    EXPECT_EQ(sounds.find(fanfare), nullptr);
    const std::vector<int16_t>& kept = sounds.keep(fanfare, synthesize(fanfare));
    ASSERT_NE(sounds.find(fanfare), nullptr);
    EXPECT_EQ(*sounds.find(fanfare), synthesize(fanfare));
    EXPECT_EQ(sounds.find(fanfare), &kept);

    const Phrase otherAccent{{100, 2, 1}, fanfare.tones};
    const Phrase otherNote{gameAccent, {{38, 8}, {38, 16}, {42, 16}, {45, 8}, {42, 16}, {46, 4}}};
    EXPECT_EQ(sounds.find(otherAccent), nullptr);
    EXPECT_EQ(sounds.find(otherNote), nullptr);
}

TEST(PhraseSoundsTest, ForgetsTheOldestBeyondItsCapacity)
{
    PhraseSounds sounds;
    const auto note = [](size_t i) { return Phrase{gameAccent, {{static_cast<int16_t>(1 + i), 32}}}; };
    for (size_t i = 0; i <= PhraseSounds::capacity; ++i)
        sounds.keep(note(i), synthesize(note(i)));
    EXPECT_EQ(sounds.find(note(0)), nullptr);
    for (size_t i = 1; i <= PhraseSounds::capacity; ++i)
        EXPECT_NE(sounds.find(note(i)), nullptr) << "phrase " << i;
}

// The output writes a new phrase's first note, made alone, before the rest of the phrase is made.
TEST(PhraseSoundsTest, AFirstNoteAloneIsTheHeadOfItsPhrase)
{
    for (const Phrase& phrase : {fanfare, Phrase{gameAccent, {{40, 32}, {38, 32}}}, Phrase{{120, 3, 0}, {{0, 8}, {50, 16}}}}) {
        const std::vector<int16_t> whole = synthesize(phrase);
        const std::vector<int16_t> head = synthesize(Phrase{phrase.accent, {phrase.tones.front()}});
        ASSERT_LE(head.size(), whole.size());
        EXPECT_TRUE(std::equal(head.begin(), head.end(), whole.begin()));
    }
}

} // namespace
} // namespace kelvoro
