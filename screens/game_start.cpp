// GO: a new game with its countdown panel.
#include "screens/game_window.h"

#include "core/deck.h"
#include "core/game_state.h"
#include "platform/services.h"
#include "platform/tone_output.h"
#include "platform/tone_player.h"
#include "platform/wait.h"
#include "screens/paint.h"

namespace kelvoro {

namespace {
const QColor light_gray{160, 160, 160};
const QColor gray{128, 128, 128};
const QColor lamp_red{255, 0, 0};
const QColor lamp_green{0, 255, 0};
const QColor prompt_blue{0, 64, 255};

// The fixed offsets in StartDelay centre three lamps on the panel, the middle one at x 320;
// another count needs new offsets and a matching entry in lamp_beep.
constexpr int lamp_count = 3;
constexpr int lamp_spacing = 80; // lamps, sockets and rims repeat 80 pixels to the right
constexpr int16_t lamp_second = 1000;

struct Beep {
    int16_t note;
    int16_t length;
};
constexpr Beep lamp_beep[lamp_count] = {{38, 8}, {38, 8}, {50, 4}};
} // namespace

void GameWindow::playgame(Canvas& dc)
{
    // Comes first: the old game is closed while the state still holds its figures, which the lines
    // below reset.
    endRecordedGame(GameEnding::NewGame);
    state.play.running = true;
    state.play.aborted = false;
    state.play.paused = false;
    state.play.over = false;
    // Whatever the last game lowered, and however it ended, this one starts at the chosen speed.
    state.settings.targetPeriod = state.settings.chosenPeriod;

    if (state.play.layout != state.settings.keyboardLayout)
        showLayoutOnKeys(state.settings.keyboardLayout);
    DrawBMP(dc, 0, 0, *background);
    DrawCP(dc, state.play.running, state.play.paused);

    state.play.wrongCount = 0;
    state.play.rightCount = 0;
    state.play.timeGauge = 6;
    state.play.score = 0;
    state.play.colourPhase = 1;
    state.play.shownScore = 0;
    state.play.level = state.settings.startLevel;

    // The melody is loaded for play.level, so the level has to be set before this.
    loadMelody(state.melody, state.play.level);
    fillDeckForGameStart(state);

    // Returns only after three waits of 1000 ms. The target timer is started and the recording's
    // start tick read after it, so the countdown lies outside the recorded game.
    StartDelay();
    // Has to follow the countdown, which ends by drawing the background again.
    WriteScore(levelAnchor.x(), levelAnchor.y(), state.settings.startLevel);
    platform().timers->start(target_timer, state.settings.targetPeriod);
    state.recording.start(QString::fromLatin1(keyboardLayout(state.play.layout).shortId), state.settings.targetPeriod,
                          state.settings.startLevel, platform().clock->tickCount());
}

void GameWindow::StartDelay()
{
    Canvas dc = surface();

    // Each box covers the middle of the one before, leaving a light edge 2 pixels wide and a gray
    // frame 10 wide.
    dc.box(108, 88, 532, 352, light_gray);
    dc.box(110, 90, 530, 350, gray);
    dc.box(120, 100, 520, 340, Qt::black);

    // Three discs on one centre, largest first: the smaller ones leave a gray ring of 3 pixels and
    // a light one of 4 around the lamp.
    for (int i = 0; i < lamp_count; ++i)
        dc.ellipse(213 + lamp_spacing * i, 243, 267 + lamp_spacing * i, 297, gray);
    for (int i = 0; i < lamp_count; ++i)
        dc.ellipse(216 + lamp_spacing * i, 246, 264 + lamp_spacing * i, 294, light_gray);
    for (int i = 0; i < lamp_count; ++i)
        dc.ellipse(220 + lamp_spacing * i, 250, 260 + lamp_spacing * i, 290, lamp_red);

    dc.text(320, 150, QStringLiteral("PLACE YOUR FINGERS"), *textFont, prompt_blue, Align::Centre);
    dc.text(320, 200, QStringLiteral("ON THE KEYBOARD"), *textFont, prompt_blue, Align::Centre);
    // The sound's library opens behind the first lamp, not at start-up: only a game sounds.
    if (state.settings.soundOn)
        if (ToneOutput* tones = platform().tones)
            tones->prepare();

    // The wait comes before the light, so the lamps turn green after about 1, 2 and 3 seconds, and
    // no further wait holds the panel after the last.
    for (int i = 0; i < lamp_count; ++i) {
        wait(lamp_second);
        dc.ellipse(220 + lamp_spacing * i, 250, 260 + lamp_spacing * i, 290, lamp_green);
        if (state.settings.soundOn)
            playsound(lamp_beep[i].note, lamp_beep[i].length);
    }

    // Removes the panel by drawing the background over it; DrawCP follows, as in playgame, because
    // its drawing lies on top of the background.
    DrawBMP(dc, 0, 0, *background);
    DrawCP(dc, state.play.running, state.play.paused);
}

} // namespace kelvoro
