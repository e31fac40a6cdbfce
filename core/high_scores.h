// The end of a game and the high-score list: the game-over screen, the list with its name entry
// and the entry's blinking cursor, and the commands that show or clear the list.
#pragma once

#include "core/effects.h"

#include <cstdint>
#include <functional>

namespace kelvoro {

struct GameState;

// The game-over screen once the game has ended; a qualifying score goes into the table, and the
// name entry opens at its place.
Outcome showGameOver(GameState& state);

// The tail of the game over: the new score enters the table as the file holds it now, and the
// name entry opens at its place, or the list shows when other copies have pushed it out.
Outcome enterQualifyingScore(GameState& state);

// A key while the list has the keyboard: a character of the name, Backspace or Enter while a
// name is typed; any key otherwise, which leaves the list for the game screen. `draws` tells
// whether the game's fonts have a character; a name takes only those (an empty one asks no font).
Outcome typeInHighScores(GameState& state, char32_t key, const std::function<bool(char32_t)>& draws = {});

// The name entry's blink: the cursor and the notice turn bright and dark in turn.
Outcome blinkNameCursor(GameState& state);

// List and Reset from the menu. The list takes the keyboard, and a bonus round cannot go on
// without it: the round ends first, as a LEVEL command ends it, and the game goes on behind the
// list at the next level.
Outcome listHighScores(GameState& state, uint32_t nowMs);
Outcome resetHighScores(GameState& state, uint32_t nowMs);

// A name being typed is confirmed as it stands, so the score and the file stay whole.
Outcome confirmTypedName(GameState& state);

// A name being typed is confirmed, then the list is left for the game screen. Nothing unless
// the list has the keyboard.
Outcome leaveHighScoreList(GameState& state);

// What GO does before a new game: every mode that holds the keyboard ends, so that the new
// game's keystrokes reach the game and not a list, an entry or a line nobody sees any more.
Outcome handKeyboardToGame(GameState& state, uint32_t nowMs);

} // namespace kelvoro
