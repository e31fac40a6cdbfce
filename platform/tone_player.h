// The tone player: sounds a phrase of the game (core/game_phrases.h) and returns once it has
// sounded. Callers decide by the sound setting whether to play. Phrases go to platform().tones.
#pragma once

#include "core/phrase.h"

namespace kelvoro {

void playPhrase(const Phrase& phrase);

} // namespace kelvoro
