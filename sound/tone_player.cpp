#include "sound/tone_player.h"

namespace kelvoro {

void playsound(int16_t, int16_t) {}
void music_right(int16_t) {}
void music_wrong() {}
void music_changelevel() {}
void music_bonus() {}
void song() {}

} // namespace kelvoro
