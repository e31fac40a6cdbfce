// The keys' confidence gauges of adaptive practice, drawn over the bare caps.
#include "screens/effect_painters.h"

#include "core/geometry.h"
#include "platform/canvas.h"
#include "screens/screen_blocks.h"

#include <algorithm>
#include <cmath>

namespace kelvoro {

namespace {
// The gauge's trough is the dark of the control panel; the level is red while the key is slow or
// often failed, amber on the way and the game's own green once it is fast enough.
const QColor troughColour{0x25, 0x2d, 0x4c};
const QColor weakColour{0xf0, 0x40, 0x30};
const QColor comingColour{0xff, 0xb8, 0x20};
const QColor fastEnoughColour{0, 255, 0};
constexpr double weakBelow = 0.5;

// A key still to come sinks into the keyboard's body, its legends still readable.
const QColor veilColour{0x3a, 0x46, 0x70, 185};
constexpr qreal capRadius = 5;

QColor levelColour(double confidence)
{
    return confidence >= 1 ? fastEnoughColour : confidence >= weakBelow ? comingColour : weakColour;
}

void drawGauge(Canvas& dc, const QRect& cap, std::optional<double> confidence)
{
    const QRect gauge = keyGaugeAt(cap);
    dc.box(gauge.x(), gauge.y(), gauge.x() + gauge.width(), gauge.y() + gauge.height(), troughColour);
    if (!confidence || *confidence <= 0)
        return; // not measured yet, or never typed in time: an empty trough
    const int inner = gauge.width() - 2;
    const int level = std::clamp(int(std::lround(std::min(*confidence, 1.0) * inner)), 1, inner);
    dc.fill(gauge.x() + 1, gauge.y() + 1, gauge.x() + 1 + level, gauge.y() + gauge.height() - 1, levelColour(*confidence));
}
} // namespace

void paint(const ScreenArt& art, Canvas& dc, const ShowKeyGauges& effect)
{
    for (const KeyGauge& key : effect.keys) {
        restoreBlock(art, dc, key.cap.topLeft(), key.cap.size());
        if (key.toCome)
            dc.roundedFill(key.cap.x(), key.cap.y(), key.cap.x() + key.cap.width(), key.cap.y() + key.cap.height(),
                           capRadius, veilColour);
        else
            drawGauge(dc, key.cap, key.confidence);
    }
}

} // namespace kelvoro
