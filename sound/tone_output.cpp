#include "sound/tone_output.h"

#include "sound/pulse_output.h"

namespace kelvoro {

namespace {

ToneOutput* installed = nullptr;

} // namespace

ToneOutput& toneOutput()
{
    if (installed)
        return *installed;
    // Made on first use, so a program or test that never plays never touches the sound server.
    static PulseToneOutput desktop;
    return desktop;
}

void setToneOutput(ToneOutput* output)
{
    installed = output;
}

} // namespace kelvoro
