#include "screens/game_window.h"

#include "platform/wait.h"

namespace kelvoro {

void GameWindow::showAbout()
{
    Canvas dc = surface();
    loadTitle();
    dc.drawPicture(titleArea.x(), titleArea.y(), *art.title);
    wait(5000);
    dc.copyBlock(titleArea.x(), titleArea.y(), titleArea.width(), titleArea.height(), *art.background, titleArea.x(),
                 titleArea.y());
    releaseTitle();
}

} // namespace kelvoro
