// Help, Kelvoro's Help: the game's help document in the help viewer.
#include "app/test_window.h"

#include "ui/platform.h"

namespace kelvoro {

void TTestWindow::CmHelp()
{
    platform().dialogs->showHelp();
}

} // namespace kelvoro
