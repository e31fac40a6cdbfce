// Timer events: the target tick of timer 1; timers 3 and 4 are passed on.
#include "screens/game_window.h"

#include "core/deck.h"
#include "core/game_state.h"
#include "core/high_score_table.h"
#include "core/key_map.h"
#include "platform/services.h"
#include "screens/paint.h"
#include "screens/record_file.h"
#include "screens/screen_blocks.h"

namespace kelvoro {

namespace {

// One advance of the colour cycle: the colour of the current phase, then the next phase.
QColor nextColour(Play& play)
{
    const QColor colour = targetColour(play.colourPhase);
    play.colourPhase = nextColourPhase(play.colourPhase);
    return colour;
}

void targetTick(GameWindow& w)
{
    Play& play = w.state.play;
    if (play.paused || play.over || !play.running)
        return;
    Canvas dc = w.surface();

    play.targetOpen = true;
    drawTimeoutBar(dc, play.timeGauge);
    play.timeGauge = play.timeGauge - 1;
    w.scratch = newScratchBitmap(w.pictureRatio());

    const bool drawn = drawNextTarget(w.state);
    restoreBlock(w, dc, previewBox.topLeft(), previewBox.size());
    if (drawn && hasKey(play.target)) {
        const QColor colour = nextColour(play);
        // The space's well takes the colour after its character's.
        showPreview(w, dc, play.target, colour, play.target == 0 ? nextColour(play) : colour);
        if (hasKey(play.shownTarget))
            restoreBlock(w, dc, keySpriteCorner(play.layout, play.shownTarget), keySpriteSize);
        showTargetSprite(w, dc, *w.scratch, play.target, colour);
        showShiftKeys(w, dc, keyMapOf(play.layout)[play.target].shifted);
        play.shownTarget = play.target;
        w.state.recording.showTarget(play.target + key_offset);
    } else {
        // An empty deck (a player's own set with no characters): the time still runs out, but no
        // target is shown and nothing can be typed right.
        play.targetOpen = false;
        w.state.recording.showTarget(-1);
        if (hasKey(play.shownTarget))
            restoreBlock(w, dc, keySpriteCorner(play.layout, play.shownTarget), keySpriteSize);
        showShiftKeys(w, dc, false);
    }
    w.scratch.reset();

    if (play.timeGauge < 0) {
        play.over = true;
        play.running = false;
        w.state.settings.targetPeriod = w.state.settings.chosenPeriod;
        platform().timers->stop(target_timer);
        if (play.score > w.state.table.scores[9]) {
            play.awaitingName = true;
            keepNewScore(w.state);
        }
        w.endRecordedGame(GameEnding::GameOver);
        w.PaintGameOver();
    }
}
} // namespace

void GameWindow::EvTimer(uint16_t TIMERID)
{
    switch (TIMERID) {
    case target_timer:
        targetTick(*this);
        break;
    case bonus_timer:
        bonus_clock();
        break;
    case blink_timer:
        name_blink();
        break;
    default:
        break;
    }
}

} // namespace kelvoro
