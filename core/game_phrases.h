// The phrases the game plays, note by note: what a keystroke, a level change or a bonus round
// sounds like. The tone player only sounds them.
#pragma once

#include "core/phrase.h"
#include "core/tunes.h"

#include <cstdint>
#include <optional>

namespace kelvoro {

Phrase notePhrase(int16_t note, int16_t length); // one note; length is a length code (4, 8, 16, 32)
// Note `position` of the level's melody, as a right keystroke plays it; nothing outside the melody.
std::optional<Phrase> rightKeyPhrase(const Melody& melody, int position);
Phrase wrongKeyPhrase();
Phrase levelChangePhrase();
Phrase bonusRoundPhrase();

} // namespace kelvoro
