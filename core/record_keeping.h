// The record file, shared by every copy of the game playing in its directory. Each write takes
// the table the file holds at that moment: no copy's names are lost, and no copy puts an older
// table over a newer one. Each rule returns the file's read or write as an effect; what follows
// it, a failure's box included, is the effect's own outcome.
#pragma once

#include "core/effects.h"

#include <functional>

namespace kelvoro {

struct GameState;

// The start-up's read and write: the table read goes back, unless another copy has written the
// file since it was read; then that copy's table is taken instead. A file that exists but cannot
// be read, or is no table at all, is not the game's to replace; a missing one is made from the
// defaults.
Outcome loadRecord(GameState& state);
// The start-up's read alone, with its boxes.
Outcome readRecord(GameState& state);

// The table in memory replaces whatever table the file holds: the reset's write.
Outcome writeTable(GameState& state);

// A qualifying score goes into the file the moment the game is over, under an empty name, so
// that a kill, a power cut or a display that goes away cannot take it. A failure says nothing
// here: the name's confirmation tells it.
Outcome keepNewScore(GameState& state);

// The new score enters the table as the file holds it now, and the game shows that table.
// `placed` receives the entry's place, or -1 when other copies' scores have since pushed it out.
Outcome enterNewScore(GameState& state, std::function<Outcome(GameState& state, int16_t place)> placed);

// The name typed is confirmed into the table as the file holds it now. `kept` learns whether the
// file took it: the table in memory keeps the name all the same.
Outcome keepConfirmedName(GameState& state, std::function<Outcome(GameState& state, bool kept)> kept);

// The message for a record file that could not be written.
ShowMessage recordNotWritten();

} // namespace kelvoro
