// Performs the record file's effects: its read, and its writes under the lock that every copy of
// the game takes, each answered to the rule that asked for it.
#pragma once

#include "core/effects.h"

namespace kelvoro {

Outcome readRecordFile(GameState& state, const ReadRecord& read);
Outcome updateRecordFile(GameState& state, const UpdateRecord& update);

} // namespace kelvoro
