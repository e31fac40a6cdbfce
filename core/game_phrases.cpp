/*
 * Builds the game's phrases as note and length pairs, all with the same accent.
 */
#include "core/game_phrases.h"

namespace kelvoro {

namespace {
constexpr int16_t melodyNoteLength = 16; // every note of a level melody is a sixteenth
} // namespace

Phrase notePhrase(int16_t note, int16_t length)
{
    return {gameAccent, {{note, length}}};
}

std::optional<Phrase> rightKeyPhrase(const Melody& melody, int position)
{
    // The last valid position is soundCapacity - 1; the check also keeps the array index in range.
    if (position < 0 || position >= soundCapacity)
        return std::nullopt;
    return notePhrase(melody.notes[position], melodyNoteLength);
}

Phrase wrongKeyPhrase()
{
    return {gameAccent, {{40, 32}, {38, 32}}};
}

Phrase levelChangePhrase()
{
    // A larger length code is a shorter note: these six add up to 11 sixteenths.
    return {gameAccent, {{38, 8}, {38, 16}, {42, 16}, {45, 8}, {42, 16}, {45, 4}}};
}

Phrase bonusRoundPhrase()
{
    return {gameAccent, {{50, 8}, {45, 16}, {42, 16}, {38, 8}, {50, 8}, {45, 4}}};
}

} // namespace kelvoro
