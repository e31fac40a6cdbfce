/*
 * Compares the whole Qt key code, so one combined with modifier bits matches no case and gives
 * nullopt.
 */
#include "app/shortcut_keys.h"

#include "game/button_points.h"

#include <Qt>

namespace kelvoro {

std::optional<QPoint> buttonPressForKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_F2:
        return go_press;
    case Qt::Key_F3:
        return pause_press;
    case Qt::Key_F4:
        return abort_press;
    default:
        return std::nullopt;
    }
}

} // namespace kelvoro
