// Help, About: the title over the game for five seconds, then the keyboard back under it.
#pragma once

namespace kelvoro {

class GameWindow;

void showAbout(GameWindow& window);

} // namespace kelvoro
