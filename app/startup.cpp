/*
 * Resets the shared game state in one pass, from start values and deck to key sets, high scores,
 * key map and song.
 */
#include "app/startup.h"

#include "game/game_state.h"
#include "keyboard/deck.h"
#include "keyboard/keymap.h"
#include "keyboard/keysets.h"
#include "scores/highscores.h"
#include "sound/tunes.h"

namespace kelvoro {

void initProgram()
{
    setGameStartValues();
    clearDeck();
    for (int16_t i = 0; i < level_count; ++i)
        Char2Ascii(levelstring[i], i);
    // startlevel counts from 1 and cln from 0, so a startlevel of 1 picks cln[0].
    dyn = cln[startlevel - 1];
    setDefaultHighScores();
    fillKeyMap();
    clearSong();
}

} // namespace kelvoro
