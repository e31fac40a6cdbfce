// The record file, shared by every copy of the game playing in its directory. Each write takes
// the table the file holds at that moment: no copy's names are lost, and no copy puts an older
// table over a newer one.
#pragma once

#include <cstdint>

namespace kelvoro {

struct GameState;

// The start-up's write: the table read goes back, unless another copy has written the file
// since it was read; then that copy's table is taken instead.
void writeRecordBack(GameState& state);

// A qualifying score goes into the file the moment the game is over, under an empty name, so
// that a kill, a power cut or a display that goes away cannot take it. A failure says nothing
// here: the name's confirmation tells it.
void keepNewScore(GameState& state);

// The new score enters the table as the file holds it now, and the game shows that table.
// Returns the entry's place, or -1 when other copies' scores have since pushed it out.
int16_t enterNewScore(GameState& state);

// The name typed is confirmed into the table as the file holds it now. Returns false when the
// file could not be written: the table in memory keeps the name all the same.
bool keepConfirmedName(GameState& state, const char* name);

// The message for a record file that could not be written.
void tellRecordNotWritten();

} // namespace kelvoro
