/*
 * Looks up the installed output at each call, blocking until its play returns.
 */
#include "platform/tone_player.h"

#include "platform/services.h"
#include "platform/tone_output.h"

namespace kelvoro {

void playPhrase(const Phrase& phrase)
{
    if (ToneOutput* output = platform().tones)
        output->play(phrase);
}

} // namespace kelvoro
