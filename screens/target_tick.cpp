// Timer events: the target tick of timer 1; timers 3 and 4 are passed on.
#include "screens/game_window.h"

#include "core/deck.h"
#include "core/game_state.h"
#include "core/high_score_table.h"
#include "core/key_map.h"
#include "platform/services.h"
#include "screens/paint.h"
#include "screens/screen_blocks.h"

namespace kelvoro {

namespace {

// One advance of the colour cycle: the colour of the current phase, then the next phase.
QColor nextColour(Play& play)
{
    switch (play.colourPhase) {
    case 1:
        play.colourPhase = 2;
        return {255, 255, 0};
    case 2:
        play.colourPhase = 3;
        return {0, 255, 255};
    default:
        play.colourPhase = 1;
        return {64, 255, 64};
    }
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
    w.scratch = newScratchBitmap();

    const bool drawn = drawNextTarget(w.state);
    restoreBlock(w, dc, previewBox.topLeft(), previewBox.size());
    if (drawn && hasKey(play.target)) {
        const QColor colour = nextColour(play);
        if (play.target == 0)
            dc.box(previewWell.x(), previewWell.y(), previewWell.x() + previewWell.width(),
                   previewWell.y() + previewWell.height(), nextColour(play));
        else
            dc.text(previewGlyph.x(), previewGlyph.y(), QString::fromLatin1(keyText[play.target]), *w.headlineFont, colour,
                    Align::Centre);

        if (hasKey(play.shownTarget))
            restoreBlock(w, dc, keySpriteCorner(play.shownTarget), keySpriteSize);
        const QPoint corner = keySpriteCorner(play.target);
        drawMaskedSprite(w, dc, *w.scratch, corner, keySpriteSize, *w.targetMask, *w.target);
        dc.text(corner.x() + spriteGlyph.x(), corner.y() + spriteGlyph.y(), QString::fromLatin1(keyText[play.target]), *w.keyFont, colour,
                Align::Centre);

        for (const QPoint shift : shiftPlaces)
            if (keyMap[play.target].shifted)
                dc.drawPicture(shift.x(), shift.y(), *w.shiftSprite);
            else
                restoreBlock(w, dc, shift, shiftSize);
        play.shownTarget = play.target;
        w.state.recording.showTarget(play.target + key_offset);
    } else {
        // An empty deck (a player's own set with no characters): the time still runs out, but no
        // target is shown and nothing can be typed right.
        play.targetOpen = false;
        w.state.recording.showTarget(-1);
        if (hasKey(play.shownTarget))
            restoreBlock(w, dc, keySpriteCorner(play.shownTarget), keySpriteSize);
        for (const QPoint shift : shiftPlaces)
            restoreBlock(w, dc, shift, shiftSize);
    }
    w.scratch.reset();

    if (play.timeGauge < 0) {
        play.over = true;
        play.running = false;
        w.state.settings.targetPeriod = w.state.settings.chosenPeriod;
        platform().timers->stop(target_timer);
        if (play.score > w.state.table.scores[9])
            play.awaitingName = true;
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
