// The title picture shown while the game starts, and on the about screen.
#pragma once

#include <QImage>

namespace artgen {

QImage renderTitle(int scale);  // 320 x 240

}  // namespace artgen
