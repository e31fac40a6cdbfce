// The legends of a keyboard layout on the keys of the live background.
#include "screens/game_window.h"

#include "platform/pictures.h"

namespace kelvoro {

// The layouts' pictures differ only on the character keys, so only their caps are copied into
// the live background: the rest keeps what the first paint made of it.
void GameWindow::showLayoutOnKeys(LayoutId layout)
{
    const std::unique_ptr<QImage> legends =
        loadCompactPicture(QString::fromLatin1(keyboardLayout(layout).background), screen.devicePixelRatio());
    Canvas keys(*background);
    for (int key = 0; key < characterKeyCount; ++key) {
        const QRect cap = keyCapAt(keyPlaceOf(key));
        keys.copyBlock(cap.x(), cap.y(), cap.width(), cap.height(), *legends, cap.x(), cap.y());
    }
}

} // namespace kelvoro
