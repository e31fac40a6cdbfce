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

// The game writes the fields' captions and the buttons' words in the language in force; the
// English ones are drawn only into the picture the colour table is chosen from.
enum class Words { Left, English };

QImage renderBackground(const BackgroundParts &parts, int scale, Words words = Words::Left);

}  // namespace artgen
