#include "screens/game_window.h"

#include "platform/wait.h"

namespace kelvoro {

void GameWindow::CmAbout()
{
    constexpr QRect middle{160, 120, 320, 240};
    Canvas dc = surface();
    loadTitle();
    dc.drawPicture(middle.x(), middle.y(), *title);
    wait(5000);
    dc.copyBlock(middle.x(), middle.y(), middle.width(), middle.height(), *background, middle.x(), middle.y());
    releaseTitle();
}

} // namespace kelvoro
