// The countdown panel of a new game: three lamps that turn from red to green, one a second.
#include "screens/effect_painters.h"

#include "platform/canvas.h"
#include "screens/game_window.h"

namespace kelvoro {

namespace {
const QColor light_gray{160, 160, 160};
const QColor gray{128, 128, 128};
const QColor lamp_red{255, 0, 0};
const QColor lamp_green{0, 255, 0};
const QColor prompt_blue{0, 64, 255};

constexpr int lamp_count = 3;
constexpr int lamp_spacing = 80; // lamps, sockets and rims repeat 80 pixels to the right

void drawLamp(Canvas& dc, int i, const QColor& colour)
{
    dc.ellipse(220 + lamp_spacing * i, 250, 260 + lamp_spacing * i, 290, colour);
}
} // namespace

void paint(GameWindow& w, Canvas& dc, const ShowCountdownPanel&)
{
    dc.box(108, 88, 532, 352, light_gray);
    dc.box(110, 90, 530, 350, gray);
    dc.box(120, 100, 520, 340, Qt::black);
    for (int i = 0; i < lamp_count; ++i)
        dc.ellipse(213 + lamp_spacing * i, 243, 267 + lamp_spacing * i, 297, gray);
    for (int i = 0; i < lamp_count; ++i)
        dc.ellipse(216 + lamp_spacing * i, 246, 264 + lamp_spacing * i, 294, light_gray);
    for (int i = 0; i < lamp_count; ++i)
        drawLamp(dc, i, lamp_red);
    dc.text(320, 150, QStringLiteral("PLACE YOUR FINGERS"), *w.textFont, prompt_blue, Align::Centre);
    dc.text(320, 200, QStringLiteral("ON THE KEYBOARD"), *w.textFont, prompt_blue, Align::Centre);
}

void paint(GameWindow&, Canvas& dc, const LightLamp& effect)
{
    drawLamp(dc, effect.lamp, lamp_green);
}

} // namespace kelvoro
