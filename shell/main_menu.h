// The menu bar of the main window.
#pragma once

class QMenuBar;

namespace kelvoro {

class QtMenuChecks;
class GameWindow;

// Puts the game's menus on `bar`; their items follow with the rest of the window's start, after
// the title's frame (a menu opened earlier brings that forward). Each item sends its command id
// to `window`, and `checks` learns the items that can carry a check mark.
void buildMainMenu(QMenuBar& bar, GameWindow& window, QtMenuChecks& checks);

} // namespace kelvoro
