// The menu bar of the main window.
#pragma once

class QMenuBar;

namespace kelvoro {

class QtMenuChecks;
class GameSession;

// Puts the game's menus on `bar`; their items follow with the rest of the window's start, after
// the title's frame (a menu opened earlier brings that forward). Each item sends its command id
// to `game`, and `checks` learns the items that can carry a check mark.
void buildMainMenu(QMenuBar& bar, GameSession& game, QtMenuChecks& checks);

} // namespace kelvoro
