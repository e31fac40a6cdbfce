#include "app/test_window.h"

#include "game/wait.h"

namespace kelvoro {

void TTestWindow::CmAbout()
{
    constexpr QRect middle{160, 120, 320, 240};
    Canvas dc = surface();
    loadTitle();
    dc.drawPicture(middle.x(), middle.y(), *title);
    wait(5000);
    dc.copyBlock(middle.x(), middle.y(), middle.width(), middle.height(), *back_bitmap, middle.x(), middle.y());
    releaseTitle();
}

} // namespace kelvoro
