#include "platform/tone_player.h"

#include "core/game_phrases.h"
#include "platform/services.h"
#include "platform/tone_output.h"

namespace kelvoro {

void playPhrase(const Phrase& phrase)
{
    if (ToneOutput* output = platform().tones)
        output->play(phrase);
}

void playsound(int16_t note, int16_t dur)
{
    playPhrase(notePhrase(note, dur));
}

void music_right(const Melody& melody, int16_t k)
{
    if (const std::optional<Phrase> phrase = rightKeyPhrase(melody, k))
        playPhrase(*phrase);
}

void music_wrong()
{
    playPhrase(wrongKeyPhrase());
}

void music_changelevel()
{
    playPhrase(levelChangePhrase());
}

void music_bonus()
{
    playPhrase(bonusRoundPhrase());
}

} // namespace kelvoro
