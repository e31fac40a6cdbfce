// The menu bar of the main window.
#pragma once

class QMenuBar;

namespace kelvoro {

class QtMenuChecks;
class GameWindow;

// Fills `bar` with the game's menus; each item sends its command id to `window`, and `checks`
// learns the items that can carry a check mark.
void buildMainMenu(QMenuBar& bar, GameWindow& window, QtMenuChecks& checks);

} // namespace kelvoro
