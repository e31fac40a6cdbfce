// The bonus round: a line of 33 characters typed against a 30-second clock.
#include "game/bonus_round.h"

#include "app/test_window.h"
#include "game/game_state.h"
#include "game/screen_blocks.h"
#include "keyboard/deck.h"
#include "keyboard/keymap.h"
#include "keyboard/random.h"
#include "sound/tone_player.h"
#include "ui/platform.h"

#include <algorithm>

namespace kelvoro {

namespace {
constexpr int line_length = 33;
constexpr int line_left = 26, char_step = 18; // centre of character i: 26 + 18 i
constexpr int line_top = 130, marker_top = 148;
constexpr int16_t clock_start = 300;  // tenths of a second
constexpr int16_t clock_period = 100; // ms
const QColor cyan{0, 255, 255};
const QColor red{255, 0, 0};
const QColor green{0, 255, 0};
const QColor black{0, 0, 0};

int charCentre(int i)
{
    return line_left + char_step * i;
}

QString glyph(int code)
{
    return QString(QChar(static_cast<char16_t>(code)));
}

// Completion or time-out: the game screen again, then (after the points, on completion) the level change.
void leaveBonusScreen(TTestWindow& w)
{
    keymode = 1;
    Canvas dc = w.surface();
    redrawGameScreen(w, dc);
}
} // namespace

void abandonBonusRound()
{
    if (Is_bonus == 0)
        return;
    platform().timers->stop(bonus_timer);
    // Without its deck a player's own set would be lost to the 33 characters of the line.
    putSavedDeckBack();
    dyn = std::min(dyn, numshowkey);
    if (keymode == 3)
        keymode = 1;
    Is_bonus = 0;
}

void endBonusRoundWithoutPoints(TTestWindow& w)
{
    if (Is_bonus == 0)
        return;
    platform().timers->stop(bonus_timer);
    leaveBonusScreen(w);
    w.changelevel();
    Is_bonus = 0;
}

void TTestWindow::bonusgame()
{
    if (numshowkey < 1) {
        // No characters to make a line of: the level changes without a bonus round.
        changelevel();
        return;
    }
    if (soundmode != 0)
        music_bonus();
    platform().timers->stop(target_timer);
    oldscore = score;
    PaintRect(16, 118, 631, 188, 0, 0, 0);
    PaintRect(430, 408, 595, 437, 0, 0, 0);

    Is_bonus = 1;
    keymode = 3;
    thiskey = 0;
    oldnumshowkey = numshowkey;

    // Drawn with replacement; the deck and dyn stay as they are.
    int16_t bonuskey[line_length];
    for (int16_t& code : bonuskey)
        code = showkey[scaledIndex(random15(), numshowkey)];

    std::copy_n(showkey, numshowkey, oldshowkey);
    numshowkey = line_length;
    std::copy_n(bonuskey, line_length, showkey);

    Canvas dc = surface();
    for (int i = 0; i < line_length; ++i)
        dc.text(charCentre(i), line_top, glyph(showkey[i]), *font2, cyan, Align::Centre);
    dc.text(charCentre(0), marker_top, QStringLiteral("-"), *font2, red, Align::Centre);
    dc.text(100, 165, QStringLiteral("Key in the above characters as fast as you can!"), *font2, red, Align::Left);
    dc.text(435, 412, QStringLiteral("Time:"), *font2, green, Align::Left);
    dc.text(accurcy_x, accurcy_y, QStringLiteral("30.0"), *font2, green, Align::Right);
}

void TTestWindow::keyin_bonus(uint16_t key)
{
    Timers& gameTimers = *platform().timers;
    if (thiskey == 0) {
        // The clock counts from the keystroke that types the first character right.
        timer3count = clock_start;
        gameTimers.start(bonus_timer, clock_period);
    }

    if (thiskey < line_length && key == showkey[thiskey]) {
        Canvas dc = surface();
        const int x = charCentre(thiskey);
        dc.text(x, line_top, glyph(showkey[thiskey]), *font2, black, Align::Centre);
        dc.text(x, marker_top, QStringLiteral("-"), *font2, black, Align::Centre);
        dc.text(x + char_step, marker_top, QStringLiteral("-"), *font2, red, Align::Centre);
        thiskey = thiskey + 1;
    } else if (soundmode != 0) {
        music_wrong();
    }

    if (thiskey == line_length) {
        gameTimers.stop(bonus_timer);
        score = score + (timer3count / 20) * 5;
        leaveBonusScreen(*this);
        addscore(score);
        oldscore = score;
        changelevel();
        Is_bonus = 0;
    }
}

void TTestWindow::bonus_clock()
{
    // A clock event left over from a bonus round that has ended means nothing.
    if (Is_bonus == 0)
        return;
    if (timer3count == 0)
        endBonusRoundWithoutPoints(*this);
    Canvas dc = surface();
    dc.box(538, 413, 593, 436, Qt::black);
    dc.text(accurcy_x, accurcy_y, QString::asprintf("%2d", timer3count / 10), *font2, green, Align::Right);
    timer3count = timer3count - 1;
}

} // namespace kelvoro
