// A typed character during a game: right or wrong, with its sprite, points, tune and accuracy.
#include "app/test_window.h"

#include "game/game_state.h"
#include "game/screen_blocks.h"
#include "keyboard/deck.h"
#include "keyboard/keymap.h"
#include "sound/tone_player.h"
#include "sound/tunes.h"
#include "ui/paint.h"
#include "ui/platform.h"

namespace kelvoro {

namespace {
constexpr QPoint ear_place{280, 0};
constexpr QSize ear_patch{71, 41}; // restored after a right keystroke; a little more than ear_down

void showAccuracy(TTestWindow& w, Canvas& dc)
{
    const int total = hit_right + hit_wrong;
    if (total > 0)
        accurcy = static_cast<int16_t>(static_cast<int32_t>(hit_right) * 100 / total);
    drawAccuracy(dc, *w.font2, accurcy);
}
} // namespace

void TTestWindow::keyin_game(uint16_t key)
{
    if (Is_gameover != 0 || Is_ready == 0 || Is_paused != 0)
        return;
    Canvas dc = surface();
    scratch_bitmap = newScratchBitmap();

    // Codes without a key on the picture (Enter, Backspace, accented letters) get index -1: they
    // are judged wrong but draw no sprite, and the next keystroke erases the last sprite drawn.
    const int k = keyIndex(key);
    if (hasKey(oldkey))
        restoreBlock(*this, dc, spriteCorner(oldkey), tall_sprite);

    if (k >= 0 && k == targetkey && target_appear != 0) {
        drawMaskedSprite(*this, dc, *scratch_bitmap, spriteCorner(k), tall_sprite, *type_right_mk, *type_right);
        restoreBlock(*this, dc, ear_place, ear_patch);
        score = score + scoreunit;
        if (soundmode != 0)
            music_right(static_cast<int16_t>(hit_right % notes[melodyOf(level)]));
        hit_right = hit_right + 1;
        Is_right = 1;
        target_appear = 0;
        showAccuracy(*this, dc);
        if (hit_right >= 4 * numshowkey && accurcy >= 90) {
            platform().timers->stop(target_timer);
            if (accurcy >= 94)
                bonusgame();
            else
                changelevel();
        }
    } else {
        if (k >= 0)
            drawMaskedSprite(*this, dc, *scratch_bitmap, spriteCorner(k), short_sprite, *type_wrong_mk, *type_wrong);
        dc.drawPicture(ear_place.x(), ear_place.y(), *ear_down);
        score = score - scoreunit;
        hit_wrong = hit_wrong + 1;
        if (soundmode != 0)
            music_wrong();
        showAccuracy(*this, dc);
    }

    WriteScore(score_x, score_y, score);
    if (k >= 0)
        oldkey = static_cast<int16_t>(k);
    if (Is_right != 0) {
        carret = carret + 1;
        Is_right = 0;
    }
    scratch_bitmap.reset();
}

} // namespace kelvoro
