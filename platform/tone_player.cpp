#include "platform/tone_player.h"

#include "platform/services.h"
#include "platform/tone_output.h"

#include <initializer_list>

namespace kelvoro {

namespace {

constexpr int16_t melodyLength = 16;  // every note of a level melody is a sixteenth

void play(std::initializer_list<Tone> tones)
{
    if (ToneOutput* output = platform().tones)
        output->play(Phrase{gameAccent, tones});
}

} // namespace

void playsound(int16_t note, int16_t dur)
{
    play({{note, dur}});
}

void music_right(const Melody& melody, int16_t k)
{
    if (k < 0 || k >= sound_capacity)
        return;
    play({{melody.notes[k], melodyLength}});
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

} // namespace kelvoro
