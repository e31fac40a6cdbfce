// The countdown panel of a new game: three lamps that turn from red to green, one a second.
#include "screens/effect_painters.h"

#include "platform/canvas.h"
#include "screens/drawn_texts.h"
#include "screens/screen_art.h"

namespace kelvoro {

namespace {
const QColor lightGray{160, 160, 160};
const QColor gray{128, 128, 128};
const QColor lampRed{255, 0, 0};
const QColor lampGreen{0, 255, 0};
const QColor promptBlue{0, 64, 255};

constexpr int lampCount = 3;
constexpr int lampSpacing = 80; // lamps, sockets and rims repeat 80 pixels to the right

void drawLamp(Canvas& dc, int i, const QColor& colour)
{
    dc.ellipse(220 + lampSpacing * i, 250, 260 + lampSpacing * i, 290, colour);
}
} // namespace

void paint(const ScreenArt& art, Canvas& dc, const ShowCountdownPanel&)
{
    dc.box(108, 88, 532, 352, lightGray);
    dc.box(110, 90, 530, 350, gray);
    dc.box(120, 100, 520, 340, Qt::black);
    for (int i = 0; i < lampCount; ++i)
        dc.ellipse(213 + lampSpacing * i, 243, 267 + lampSpacing * i, 297, gray);
    for (int i = 0; i < lampCount; ++i)
        dc.ellipse(216 + lampSpacing * i, 246, 264 + lampSpacing * i, 294, lightGray);
    for (int i = 0; i < lampCount; ++i)
        drawLamp(dc, i, lampRed);
    dc.text(320, 150, placeFingersText.text(), placeFingersText.font(art), promptBlue, Align::Centre);
    dc.text(320, 200, onKeyboardText.text(), onKeyboardText.font(art), promptBlue, Align::Centre);
}

void paint(const ScreenArt&, Canvas& dc, const LightLamp& effect)
{
    drawLamp(dc, effect.lamp, lampGreen);
}

} // namespace kelvoro
