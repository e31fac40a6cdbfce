// What a key-set command does to a mode that still holds the keyboard: the bonus round and
// the high-score list or name entry are brought to a proper end before the keys change hands.
#pragma once

namespace kelvoro {

class TTestWindow;

// A name being typed is confirmed as it stands (so the score and the file stay whole), then
// the list is left for the game screen. Does nothing unless the list has the keyboard.
void leaveHighScoreList(TTestWindow& window);

// Ends the bonus round as if its clock had run out: no points, the level change follows and
// the game goes on. Does nothing outside a bonus round.
void endBonusRoundWithoutPoints(TTestWindow& window);

// Stops a running or paused game for good, bonus round included: the timers stop, the
// player's own set is put back in the deck if a bonus line replaced it, GO is up again.
void stopGame();

} // namespace kelvoro
