// The program's start state.
#pragma once

namespace kelvoro {

// Gives every program-wide variable its start value and builds the tables the game only reads:
// the first steps of start-up, and what each test calls first so that no state leaks between tests.
void initProgram();

} // namespace kelvoro
