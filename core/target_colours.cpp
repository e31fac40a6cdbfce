#include "core/target_colours.h"

namespace kelvoro {

Rgb targetColour(int16_t phase)
{
    switch (phase) {
    case 1:
        return {255, 255, 0};
    case 2:
        return {0, 255, 255};
    default:
        return {64, 255, 64};
    }
}

int16_t nextColourPhase(int16_t phase)
{
    return static_cast<int16_t>(phase == 1 || phase == 2 ? phase + 1 : 1);
}

Rgb shownTargetColour(int16_t phase)
{
    // The phase before this one: 2 follows 1, 3 follows 2, and 1 follows the green of any other.
    return targetColour(static_cast<int16_t>(phase == 2 || phase == 3 ? phase - 1 : 3));
}

} // namespace kelvoro
