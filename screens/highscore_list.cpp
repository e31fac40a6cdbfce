#include "screens/game_window.h"

#include "core/bonus_round.h"
#include "core/game_state.h"
#include "core/high_score_table.h"
#include "core/key_map.h"
#include "platform/services.h"
#include "screens/effect_runner.h"
#include "screens/mode_handover.h"
#include "screens/paint.h"
#include "screens/record_file.h"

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
void fillCursor(Canvas& dc, const NameEntry& entry, QColor colour, int height = 23)
{
    dc.fill(entry.cursorX - 12, entry.cursorTop, entry.cursorX + 12, entry.cursorTop + height, colour);
}

void drawNotice(Canvas& dc, const GameFont& font, QColor colour)
{
    dc.text(list_centre, notice_y, QStringLiteral("New High Score"), font, colour, Align::Centre, black);
}

} // namespace

void GameWindow::ListHighscore()
{
    PaintRect(180, 20, 459, 419, 255, 0, 0);
    PaintRect(183, 23, 456, 416, 0, 0, 0);
    Canvas dc = surface();
    dc.text(list_centre, title_y, QStringLiteral("High Scores"), *listTitleFont, white, Align::Centre, black);
    for (int i = 0; i < place_count; ++i) {
        const int y = first_row_y + row_height * i;
        dc.text(place_right, y, QString::asprintf("%2d", i + 1), *textFont, cyan, Align::Right, black);
        dc.text(holder_left, y, QString::fromLatin1(state.table.holders[i], qsizetype(strnlen(state.table.holders[i], name_size))),
                *textFont, cyan, Align::Left, black);
        dc.text(score_right, y, QString::asprintf("%10ld", long(state.table.scores[i])), *textFont, cyan, Align::Right, black);
    }
    state.play.keyReceiver = KeyReceiver::HighScoreList;
    dc.text(list_centre, prompt_y, press_any_key, *textFont, green, Align::Centre, black);
}

int16_t GameWindow::insert_score()
{
    return enterNewScore(state);
}

void GameWindow::start_name_entry(int16_t p)
{
    state.nameEntry.place = p;
    state.nameEntry.length = 0;
    state.nameEntry.blinks = 0;
    state.nameEntry.cursorTop = name_top;
    state.nameEntry.cursorX = name_left;
    ListHighscore();
    platform().timers->start(blink_timer, 500);
    Canvas dc = surface();
    drawNotice(dc, *textFont, yellow);
    dc.text(list_centre, prompt_y, QStringLiteral("  Please enter your name  "), *textFont, green, Align::Centre, black);
}

void GameWindow::name_blink()
{
    Canvas dc = surface();
    const bool lit = state.nameEntry.blinks % 2 == 0;
    fillCursor(dc, state.nameEntry, lit ? cyan : black, 24);
    drawNotice(dc, *textFont, lit ? yellow : magenta);
    ++state.nameEntry.blinks;
}

void GameWindow::keyin_highscore(uint16_t key)
{
    Canvas dc = surface();
    if (!state.play.awaitingName) {
        DrawBMP(dc, 0, 0, *background);
        DrawCP(dc, state.play.running, state.play.paused);
        WriteScore(highScoreAnchor.x(), highScoreAnchor.y(), state.table.scores[0]);
        WriteScore(levelAnchor.x(), levelAnchor.y(), state.play.level);
        WriteScore(scoreAnchor.x(), scoreAnchor.y(), state.play.score);
        state.play.keyReceiver = KeyReceiver::Game;
        return;
    }
    char* typed = state.table.typedNames[state.nameEntry.place];
    if (key == key_backspace) {
        if (state.nameEntry.length == 0)
            return;
        dc.text(state.nameEntry.cursorX, state.nameEntry.cursorTop, QStringLiteral(" "), *textFont, black, Align::Centre, black);
        fillCursor(dc, state.nameEntry, black);
        typed[state.nameEntry.length] = 0;
        --state.nameEntry.length;
        state.nameEntry.cursorX -= cell_width;
        return;
    }
    if (key == key_enter) {
        fillCursor(dc, state.nameEntry, black);
        typed[state.nameEntry.length] = 0;
        const bool kept = keepConfirmedName(state, typed);
        platform().timers->stop(blink_timer);
        ListHighscore();
        dc.fill(190, 330, 450, 385, black);
        dc.text(list_centre, prompt_y, press_any_key, *textFont, yellow, Align::Centre, black);
        state.play.awaitingName = false;
        if (!kept)
            tellRecordNotWritten();
        return;
    }
    // Only characters the game can draw make a name; other control codes are ignored.
    const int k = keyIndex(key);
    if (k < 0 || state.nameEntry.length >= max_name_length)
        return;
    fillCursor(dc, state.nameEntry, black);
    typed[state.nameEntry.length] = static_cast<char>(key);
    typed[state.nameEntry.length + 1] = 0;
    ++state.nameEntry.length;
    dc.text(state.nameEntry.cursorX, state.nameEntry.cursorTop, QString::fromLatin1(keyText[k]), *textFont, cyan, Align::Centre, black);
    state.nameEntry.cursorX += cell_width;
    fillCursor(dc, state.nameEntry, cyan);
}

// The list takes the keyboard, and a bonus round cannot go on without it: the round ends first,
// as a LEVEL command ends it, and the game goes on behind the list at the next level.
void GameWindow::CmHighScores()
{
    perform(*this, endBonusRoundWithoutPoints(state, platform().clock->tickCount()));
    ListHighscore();
}

void GameWindow::CmResetHighScores()
{
    perform(*this, endBonusRoundWithoutPoints(state, platform().clock->tickCount()));
    for (int i = 0; i < place_count; ++i) {
        state.table.scores[i] = 0;
        std::memset(state.table.holders[i], 0, name_size);
    }
    const GameEndWatch watch(state);
    WriteRecord();
    // A game that ended behind the error box shows its own list, and maybe its name entry.
    if (!watch.gameEndedBehindTheBox())
        ListHighscore();
}

} // namespace kelvoro
