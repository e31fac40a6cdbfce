/*
 * Draws the title picture, blocks in wait, then copies the same area back from the background
 * picture; the title is held from before the first step until after the last.
 */
#include "screens/about_screen.h"

#include "core/geometry.h"
#include "platform/wait.h"
#include "screens/game_window.h"

namespace kelvoro {

void showAbout(GameWindow& window)
{
    Canvas dc = window.surface();
    window.holdTitle(true);
    dc.drawPicture(titleArea.x(), titleArea.y(), *window.art().title);
    wait(5000);
    dc.copyBlock(titleArea.x(), titleArea.y(), titleArea.width(), titleArea.height(), *window.art().background,
                 titleArea.x(), titleArea.y());
    window.holdTitle(false);
}

} // namespace kelvoro
