// Key Sets, Keyboard Layout: which characters the keys carry, from the next game on.
#include "screens/game_window.h"

#include "core/command_ids.h"
#include "core/game_state.h"
#include "platform/layout_memory.h"
#include "platform/pictures.h"
#include "platform/services.h"

namespace kelvoro {

// The layouts' pictures differ only on the character keys, so only their caps are copied into
// the live background: the rest keeps what the first paint made of it.
void GameWindow::showLayoutOnKeys(LayoutId layout)
{
    const std::unique_ptr<QImage> legends =
        loadPicture(QString::fromLatin1(keyboardLayout(layout).background), pictureRatio());
    Canvas keys(*background);
    for (int key = 0; key < characterKeyCount; ++key) {
        const QRect cap = keyCapAt(keyPlaceOf(key));
        keys.copyBlock(cap.x(), cap.y(), cap.width(), cap.height(), *legends, cap.x(), cap.y());
    }
}

// A running game keeps its keys to the end. Between games the keyboard shows the new legends at
// once, unless the keys belong to an entry that a repaint would wipe; then the next GO shows them.
void GameWindow::chooseKeyboardLayout(LayoutId layout)
{
    platform().menu->check(layoutCommand(state.settings.keyboardLayout), false);
    platform().menu->check(layoutCommand(layout), true);
    state.settings.keyboardLayout = layout;
    rememberLayout(layout);
    if (!state.play.running && state.play.keyReceiver == KeyReceiver::Game) {
        showLayoutOnKeys(layout);
        state.play.layout = layout;
        requestRepaint();
    }
}

} // namespace kelvoro
