// Timer events: the target tick of timer 1; timers 3 and 4 are passed on.
#include "app/test_window.h"

#include "game/game_state.h"
#include "game/screen_blocks.h"
#include "keyboard/deck.h"
#include "keyboard/keymap.h"
#include "scores/highscores.h"
#include "ui/paint.h"
#include "ui/platform.h"

namespace kelvoro {

namespace {
constexpr QPoint preview_box{291, 50};
constexpr QSize preview_size{60, 60};
constexpr QPoint preview_char{317, 46};
constexpr QPoint shift_left{75, 360}, shift_right{575, 360};
constexpr QSize shift_size{40, 40};

// One advance of the colour cycle: the colour of the current phase, then the next phase.
QColor nextColour()
{
    switch (colorswitch) {
    case 1:
        colorswitch = 2;
        return {255, 255, 0};
    case 2:
        colorswitch = 3;
        return {0, 255, 255};
    default:
        colorswitch = 1;
        return {64, 255, 64};
    }
}

// One tick uses up a step of the gauge and replaces the target. A right keystroke in keyin_game
// gives the step back, so one right key per tick keeps the gauge level.
void targetTick(TTestWindow& w)
{
    if (Is_paused != 0 || Is_gameover != 0 || Is_ready == 0)
        return;
    Canvas dc = w.surface();

    // keyin_game clears this after a right keystroke, so the same target cannot earn points twice
    // before the next tick.
    target_appear = 1;
    // Drawn before the decrement, so the bar shows the steps left before this tick is charged.
    drawTimeoutBar(dc, carret);
    carret = carret - 1;
    w.scratch_bitmap = newScratchBitmap();

    const bool drawn = drawTarget();
    // Restored whether or not a target was drawn, so the previous preview character never stays
    // behind.
    restoreBlock(w, dc, preview_box, preview_size);
    if (drawn && hasKey(targetkey)) {
        const QColor colour = nextColour();
        // Index 0 is the space, code 32, whose glyph would be invisible; a coloured box stands for
        // it in the preview.
        if (targetkey == 0)
            dc.box(293, 50, 342, 98, nextColour());
        else
            dc.text(preview_char.x(), preview_char.y(), QString::fromLatin1(charkey[targetkey]), *w.font4, colour,
                    Align::Centre);

        // The old sprite must go before the new one is drawn: if both targets lie on the same key,
        // restoring afterwards would wipe out the new sprite.
        if (hasKey(oldtargetkey))
            restoreBlock(w, dc, spriteCorner(oldtargetkey), tall_sprite);
        const QPoint corner = spriteCorner(targetkey);
        drawMaskedSprite(w, dc, *w.scratch_bitmap, corner, tall_sprite, *w.target_mk, *w.target);
        dc.text(corner.x() + charx, corner.y() + chary, QString::fromLatin1(charkey[targetkey]), *w.font1, colour,
                Align::Centre);

        // Both Shift keys light up for a shifted character; otherwise the background is put back,
        // in case the last target lit them.
        if (kmap[targetkey].sh != 0) {
            dc.drawPicture(shift_left.x(), shift_left.y(), *w.key_sh);
            dc.drawPicture(shift_right.x(), shift_right.y(), *w.key_sh);
        } else {
            restoreBlock(w, dc, shift_left, shift_size);
            restoreBlock(w, dc, shift_right, shift_size);
        }
        // Remembered so that the next tick knows which sprite to erase.
        oldtargetkey = targetkey;
    } else {
        // An empty deck (a player's own set with no characters): the time still runs out, but no
        // target is shown and nothing can be typed right.
        target_appear = 0;
        if (hasKey(oldtargetkey))
            restoreBlock(w, dc, spriteCorner(oldtargetkey), tall_sprite);
        restoreBlock(w, dc, shift_left, shift_size);
        restoreBlock(w, dc, shift_right, shift_size);
    }
    w.scratch_bitmap.reset();

    // At 0 the game still runs for one more period, in which a right keystroke can raise the gauge
    // to 1; only the tick that reaches -1 ends it.
    if (carret < 0) {
        Is_gameover = 1;
        Is_ready = 0;
        // changelevel may have lowered timeout during the game, so the chosen speed is put back.
        timeout = chosen_speed;
        platform().timers->stop(target_timer);
        // The score has to beat entry 9 of the table; a tie is no new record.
        if (score > highscores[9])
            new_record = 1;
        w.PaintGameOver();
    }
}
} // namespace

void TTestWindow::EvTimer(uint16_t TIMERID)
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
