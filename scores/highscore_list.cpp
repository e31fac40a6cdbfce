#include "app/test_window.h"

#include "game/bonus_round.h"
#include "game/game_state.h"
#include "game/mode_handover.h"
#include "keyboard/keymap.h"
#include "scores/highscores.h"
#include "ui/paint.h"
#include "ui/platform.h"

#include <cstring>

namespace kelvoro {

namespace {

const QColor black(0, 0, 0);
const QColor cyan(0, 255, 255);
const QColor green(0, 255, 0);
const QColor yellow(255, 255, 0);
const QColor magenta(255, 0, 255);
const QColor white(255, 255, 255);

constexpr int list_centre = 320;
constexpr int title_y = 35;
constexpr int place_right = 210, holder_left = 230, score_right = 450;
constexpr int first_row_y = 85, row_height = 25;
constexpr int notice_y = 335; // "New High Score"
constexpr int prompt_y = 360; // "Press any key to continue" or the request for the name

constexpr int16_t name_left = 198, name_top = 390; // centre and top of the first character cell
constexpr int16_t cell_width = 24;
constexpr int16_t max_name_length = name_size - 1;
constexpr uint16_t key_backspace = 8, key_enter = 13;

const QString press_any_key = QStringLiteral("Press any key to continue");

// The cursor block under the next character cell; the blink draws it one pixel taller than a keystroke does.
void fillCursor(Canvas& dc, QColor colour, int height = 23)
{
    dc.fill(focus_left - 12, focus_top, focus_left + 12, focus_top + height, colour);
}

void drawNotice(Canvas& dc, const GameFont& font, QColor colour)
{
    dc.text(list_centre, notice_y, QStringLiteral("New High Score"), font, colour, Align::Centre, black);
}

} // namespace

void TTestWindow::ListHighscore()
{
    PaintRect(180, 20, 459, 419, 255, 0, 0);
    PaintRect(183, 23, 456, 416, 0, 0, 0);
    Canvas dc = surface();
    dc.text(list_centre, title_y, QStringLiteral("High Scores"), *font5, white, Align::Centre, black);
    for (int i = 0; i < place_count; ++i) {
        const int y = first_row_y + row_height * i;
        dc.text(place_right, y, QString::asprintf("%2d", i + 1), *font2, cyan, Align::Right, black);
        dc.text(holder_left, y, QString::fromLatin1(record_holder[i], qsizetype(strnlen(record_holder[i], name_size))),
                *font2, cyan, Align::Left, black);
        dc.text(score_right, y, QString::asprintf("%10ld", long(highscores[i])), *font2, cyan, Align::Right, black);
    }
    keymode = 4;
    dc.text(list_centre, prompt_y, press_any_key, *font2, green, Align::Centre, black);
}

int16_t TTestWindow::insert_score()
{
    // The new score goes below every older score that equals it.
    highscores[place_count - 1] = score;
    int i = place_count - 2;
    for (; i >= 0 && highscores[i] < score; --i) {
        highscores[i + 1] = highscores[i];
        std::memcpy(record_holder[i + 1], record_holder[i], name_size);
        highscores[i] = score;
    }
    const int16_t p = static_cast<int16_t>(i + 1);
    std::memset(record_holder[p], 0, name_size);
    return p;
}

void TTestWindow::start_name_entry(int16_t p)
{
    focus = p;
    index = 0;
    colorcount = 0;
    focus_top = name_top;
    focus_left = name_left;
    ListHighscore();
    platform().timers->start(blink_timer, 500);
    Canvas dc = surface();
    drawNotice(dc, *font2, yellow);
    dc.text(list_centre, prompt_y, QStringLiteral("  Please enter your name  "), *font2, green, Align::Centre, black);
}

void TTestWindow::name_blink()
{
    Canvas dc = surface();
    const bool lit = colorcount % 2 == 0;
    fillCursor(dc, lit ? cyan : black, 24);
    drawNotice(dc, *font2, lit ? yellow : magenta);
    ++colorcount;
}

void TTestWindow::keyin_highscore(uint16_t key)
{
    Canvas dc = surface();
    if (new_record == 0) {
        DrawBMP(dc, 0, 0, *back_bitmap);
        DrawCP(dc, Is_ready, Is_paused);
        WriteScore(highscore_x, highscore_y, highscores[0]);
        WriteScore(level_x, level_y, level);
        WriteScore(score_x, score_y, score);
        keymode = 1;
        return;
    }
    char* typed = name[focus];
    if (key == key_backspace) {
        if (index == 0)
            return;
        dc.text(focus_left, focus_top, QStringLiteral(" "), *font2, black, Align::Centre, black);
        fillCursor(dc, black);
        typed[index] = 0;
        --index;
        focus_left -= cell_width;
        return;
    }
    if (key == key_enter) {
        fillCursor(dc, black);
        typed[index] = 0;
        std::memcpy(record_holder[focus], typed, name_size);
        platform().timers->stop(blink_timer);
        ListHighscore();
        dc.fill(190, 330, 450, 385, black);
        dc.text(list_centre, prompt_y, press_any_key, *font2, yellow, Align::Centre, black);
        new_record = 0;
        WriteRecord();
        return;
    }
    // Only characters the game can draw make a name; other control codes are ignored.
    const int k = keyIndex(key);
    if (k < 0 || index >= max_name_length)
        return;
    fillCursor(dc, black);
    typed[index] = static_cast<char>(key);
    typed[index + 1] = 0;
    ++index;
    dc.text(focus_left, focus_top, QString::fromLatin1(charkey[k]), *font2, cyan, Align::Centre, black);
    focus_left += cell_width;
    fillCursor(dc, cyan);
}

// The list takes the keyboard, and a bonus round cannot go on without it: the round ends first,
// as a LEVEL command ends it, and the game goes on behind the list at the next level.
void TTestWindow::CmHighScores()
{
    endBonusRoundWithoutPoints(*this);
    ListHighscore();
}

void TTestWindow::CmResetHighScores()
{
    endBonusRoundWithoutPoints(*this);
    for (int i = 0; i < place_count; ++i) {
        highscores[i] = 0;
        std::memset(record_holder[i], 0, name_size);
    }
    const GameEndWatch watch;
    WriteRecord();
    // A game that ended behind the error box shows its own list, and maybe its name entry.
    if (!watch.gameEndedBehindTheBox())
        ListHighscore();
}

} // namespace kelvoro
