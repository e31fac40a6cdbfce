// The whole game screen as the game keeps it behind everything it draws.
#pragma once

#include "core/keyboard_layouts.h"

#include <QImage>

namespace artgen {

struct BackgroundParts {
    QImage targetSprite;  // sources the game cuts out at its first paint
    QImage rightSprite;
    bool earsDown = false;
    kelvoro::LayoutId layout = kelvoro::defaultLayout; // whose legends the keys show
};

QImage renderBackground(const BackgroundParts &parts, int scale);

}  // namespace artgen
