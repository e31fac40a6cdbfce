// Help, Kelvoro's Help: the game's help document in the help viewer.
#include "screens/game_window.h"

#include "platform/services.h"

namespace kelvoro {

void GameWindow::showHelpPages()
{
    platform().dialogs->showHelp();
}

} // namespace kelvoro
