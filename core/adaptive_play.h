// Adaptive play as rules of the game: choosing it, reading what a layout's history taught, and
// teaching it each game played.
#pragma once

#include "core/effects.h"
#include "core/finished_game.h"
#include "core/layout_in_force.h"

#include <optional>
#include <vector>

namespace kelvoro {

struct GameState;

// Key Sets > Adaptive: every game started by GO plays adaptively until a level or the own key
// set is chosen. The practice of the layout in force is read from the history the first time.
Outcome chooseAdaptive(GameState& state);

// Asks for the practice of `layout` when adaptive play needs it and it has not been read yet;
// the request ends the list.
void readPracticeWhenNeeded(const GameState& state, const LayoutInForce& layout, std::vector<Effect>& effects);

// Asks for the practice of `layout` when it has not been read yet, whatever the key source: the
// Statistics window shows it. The request ends the list.
void readPracticeIfUnread(const GameState& state, const LayoutInForce& layout, std::vector<Effect>& effects);

// The marks that go with leaving adaptive play for another key source: Adaptive unchecked.
void leaveAdaptive(GameState& state, std::vector<Effect>& effects);

// The key the player pins as the focus of every adaptive game from the next one on, in play or
// not yet, or none to let the least confident key be the focus again. Remembered between runs.
Outcome pinKey(GameState& state, std::optional<int> code);

// The key pinned in an earlier run, as the settings remember it.
Outcome restorePinnedKey(GameState& state, std::optional<int> code);

// A finished game teaches the practice of its layout, once that practice has been read.
void teachPractice(GameState& state, const FinishedGame& game);

} // namespace kelvoro
