/*
 * Turns game events into phrases of note and length pairs and plays them through toneOutput().
 * song() fills the sound buffer from which music_right() later picks single notes.
 */
#include "sound/tone_player.h"

#include "game/game_state.h"
#include "sound/tone_output.h"
#include "sound/tunes.h"

#include <algorithm>
#include <initializer_list>

namespace kelvoro {

namespace {

constexpr int16_t melodyLength = 16;  // every note of a level melody is a sixteenth

void play(std::initializer_list<Tone> tones)
{
    toneOutput().play(Phrase{gameAccent, tones});
}

} // namespace

void playsound(int16_t note, int16_t dur)
{
    play({{note, dur}});
}

void music_right(int16_t k)
{
    // An index outside the buffer stays silent instead of reading past its ends.
    if (k < 0 || k >= sound_capacity)
        return;
    play({{sound[k], melodyLength}});
}

void music_wrong()
{
    play({{40, 32}, {38, 32}});
}

void music_changelevel()
{
    play({{38, 8}, {38, 16}, {42, 16}, {45, 8}, {42, 16}, {45, 4}});
}

void music_bonus()
{
    play({{50, 8}, {45, 16}, {42, 16}, {38, 8}, {50, 8}, {45, 4}});
}

void song()
{
    static const int16_t* const melodies[songnum] = {sound1, sound2, sound3, sound4};
    const int t = melodyOf(level);
    // Just notes[t] values are copied, so after a shorter melody the rest of sound keeps its
    // earlier contents.
    std::copy_n(melodies[t], notes[t], sound);
}

} // namespace kelvoro
