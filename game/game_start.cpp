// GO: a new game with its countdown panel.
#include "app/test_window.h"

#include "game/game_state.h"
#include "game/wait.h"
#include "keyboard/deck.h"
#include "sound/tone_player.h"
#include "ui/paint.h"
#include "ui/platform.h"

namespace kelvoro {

namespace {
const QColor light_gray{160, 160, 160};
const QColor gray{128, 128, 128};
const QColor lamp_red{255, 0, 0};
const QColor lamp_green{0, 255, 0};
const QColor prompt_blue{0, 64, 255};

constexpr int lamp_count = 3;
constexpr int lamp_spacing = 80; // lamps, sockets and rims repeat 80 pixels to the right
constexpr int16_t lamp_second = 1000;

struct Beep {
    int16_t note;
    int16_t length;
};
// Indexed by the lamp number: the first two lamps sound note 38 with length 8, the last one note
// 50 with length 4.
constexpr Beep lamp_beep[lamp_count] = {{38, 8}, {38, 8}, {50, 4}};
} // namespace

void TTestWindow::playgame(Canvas& dc)
{
    Is_ready = 1;
    Is_aborted = 0;
    Is_paused = 0;
    Is_gameover = 0;
    // Whatever the last game lowered, and however it ended, this one starts at the chosen speed.
    timeout = chosen_speed;

    // Background first, buttons second: the picture would otherwise paint over what DrawCP draws.
    DrawBMP(dc, 0, 0, *back_bitmap);
    DrawCP(dc, Is_ready, Is_paused);

    hit_wrong = 0;
    hit_right = 0;
    // Each tick takes one step off and each right keystroke adds one, so with nothing typed right
    // the gauge goes 5, 4, 3, 2, 1, 0, -1 and the seventh tick ends the game.
    carret = 6;
    score = 0;
    colorswitch = 1;
    oldscore = 0;
    level = startlevel;

    song();
    fillDeckForGameStart();

    // The countdown runs to its end before the target timer is started below, so the first period
    // is not used up while the panel is still showing.
    StartDelay();
    WriteScore(level_x, level_y, startlevel);
    platform().timers->start(target_timer, timeout);
}

void TTestWindow::StartDelay()
{
    Canvas dc = surface();

    dc.box(108, 88, 532, 352, light_gray);
    dc.box(110, 90, 530, 350, gray);
    dc.box(120, 100, 520, 340, Qt::black);

    // Three ellipses share each lamp's centre, the largest first so that the smaller ones stay
    // visible. For i = 0 the centre is (240, 270) and the widths are 54, 48 and 40.
    for (int i = 0; i < lamp_count; ++i)
        dc.ellipse(213 + lamp_spacing * i, 243, 267 + lamp_spacing * i, 297, gray);
    for (int i = 0; i < lamp_count; ++i)
        dc.ellipse(216 + lamp_spacing * i, 246, 264 + lamp_spacing * i, 294, light_gray);
    for (int i = 0; i < lamp_count; ++i)
        dc.ellipse(220 + lamp_spacing * i, 250, 260 + lamp_spacing * i, 290, lamp_red);

    dc.text(320, 150, QStringLiteral("PLACE YOUR FINGERS"), *font2, prompt_blue, Align::Centre);
    dc.text(320, 200, QStringLiteral("ON THE KEYBOARD"), *font2, prompt_blue, Align::Centre);

    // The wait precedes the colour change, so even the first lamp stays red for 1000 ms. Lamp i =
    // 2 covers x from 380 to 420.
    for (int i = 0; i < lamp_count; ++i) {
        wait(lamp_second);
        dc.ellipse(220 + lamp_spacing * i, 250, 260 + lamp_spacing * i, 290, lamp_green);
        if (soundmode != 0)
            playsound(lamp_beep[i].note, lamp_beep[i].length);
    }

    DrawBMP(dc, 0, 0, *back_bitmap);
    DrawCP(dc, Is_ready, Is_paused);
}

} // namespace kelvoro
