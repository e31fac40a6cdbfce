// The whole game screen as the game keeps it behind everything it draws.
#pragma once

#include <QImage>

namespace artgen {

struct BackgroundParts {
    QImage targetSprite;  // sources the game cuts out at its first paint
    QImage rightSprite;
    bool earsDown = false;
};

QImage renderBackground(const BackgroundParts &parts, int scale);

}  // namespace artgen
