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

constexpr int listCentre = 320;
constexpr int titleY = 35;
constexpr int placeRight = 210, holderLeft = 230, scoreRight = 450;
constexpr int firstRowY = 85, rowHeight = 25;
constexpr int noticeY = 335; // "New High Score"
constexpr int promptY = 360; // "Press any key to continue" or the request for the name

constexpr int16_t nameLeft = 198, nameTop = 390; // centre and top of the first character cell
constexpr int16_t cellWidth = 24;
constexpr int16_t maxNameLength = nameSize - 1;
constexpr uint16_t keyBackspace = 8, keyEnter = 13;

const QString pressAnyKey = QStringLiteral("Press any key to continue");

// The cursor block under the next character cell; the blink draws it one pixel taller than a keystroke does.
void fillCursor(Canvas& dc, const NameEntry& entry, QColor colour, int height = 23)
{
    dc.fill(entry.cursorX - 12, entry.cursorTop, entry.cursorX + 12, entry.cursorTop + height, colour);
}

void drawNotice(Canvas& dc, const GameFont& font, QColor colour)
{
    dc.text(listCentre, noticeY, QStringLiteral("New High Score"), font, colour, Align::Centre, black);
}

} // namespace

void GameWindow::showHighScores()
{
    fillArea(QRect(180, 20, 279, 399), QColor(255, 0, 0));
    fillArea(QRect(183, 23, 273, 393), black);
    Canvas dc = surface();
    dc.text(listCentre, titleY, QStringLiteral("High Scores"), *listTitleFont, white, Align::Centre, black);
    for (int i = 0; i < placeCount; ++i) {
        const int y = firstRowY + rowHeight * i;
        dc.text(placeRight, y, QString::asprintf("%2d", i + 1), *textFont, cyan, Align::Right, black);
        dc.text(holderLeft, y, QString::fromLatin1(state.table.holders[i], qsizetype(strnlen(state.table.holders[i], nameSize))),
                *textFont, cyan, Align::Left, black);
        dc.text(scoreRight, y, QString::asprintf("%10ld", long(state.table.scores[i])), *textFont, cyan, Align::Right, black);
    }
    state.play.keyReceiver = KeyReceiver::HighScoreList;
    dc.text(listCentre, promptY, pressAnyKey, *textFont, green, Align::Centre, black);
}

void GameWindow::startNameEntry(int16_t p)
{
    state.nameEntry.place = p;
    state.nameEntry.length = 0;
    state.nameEntry.blinks = 0;
    state.nameEntry.cursorTop = nameTop;
    state.nameEntry.cursorX = nameLeft;
    showHighScores();
    platform().timers->start(blinkTimer, 500);
    Canvas dc = surface();
    drawNotice(dc, *textFont, yellow);
    dc.text(listCentre, promptY, QStringLiteral("  Please enter your name  "), *textFont, green, Align::Centre, black);
}

void GameWindow::blinkNameCursor()
{
    Canvas dc = surface();
    const bool lit = state.nameEntry.blinks % 2 == 0;
    fillCursor(dc, state.nameEntry, lit ? cyan : black, 24);
    drawNotice(dc, *textFont, lit ? yellow : magenta);
    ++state.nameEntry.blinks;
}

void GameWindow::typeInHighScores(uint16_t key)
{
    Canvas dc = surface();
    if (!state.play.awaitingName) {
        dc.drawPicture(0, 0, *background);
        drawControlPanel(dc, state.play.running, state.play.paused);
        showFigure(highScoreAnchor, state.table.scores[0]);
        showFigure(levelAnchor, state.play.level);
        showFigure(scoreAnchor, state.play.score);
        state.play.keyReceiver = KeyReceiver::Game;
        return;
    }
    char* typed = state.table.typedNames[state.nameEntry.place];
    if (key == keyBackspace) {
        if (state.nameEntry.length == 0)
            return;
        dc.text(state.nameEntry.cursorX, state.nameEntry.cursorTop, QStringLiteral(" "), *textFont, black, Align::Centre, black);
        fillCursor(dc, state.nameEntry, black);
        typed[state.nameEntry.length] = 0;
        --state.nameEntry.length;
        state.nameEntry.cursorX -= cellWidth;
        return;
    }
    if (key == keyEnter) {
        fillCursor(dc, state.nameEntry, black);
        typed[state.nameEntry.length] = 0;
        const bool kept = keepConfirmedName(state, typed);
        platform().timers->stop(blinkTimer);
        showHighScores();
        dc.fill(190, 330, 450, 385, black);
        dc.text(listCentre, promptY, pressAnyKey, *textFont, yellow, Align::Centre, black);
        state.play.awaitingName = false;
        if (!kept)
            tellRecordNotWritten();
        return;
    }
    // Only characters the game can draw make a name; other control codes are ignored.
    const int k = keyIndex(key);
    if (k < 0 || state.nameEntry.length >= maxNameLength)
        return;
    fillCursor(dc, state.nameEntry, black);
    typed[state.nameEntry.length] = static_cast<char>(key);
    typed[state.nameEntry.length + 1] = 0;
    ++state.nameEntry.length;
    dc.text(state.nameEntry.cursorX, state.nameEntry.cursorTop, QString::fromLatin1(keyText[k]), *textFont, cyan, Align::Centre, black);
    state.nameEntry.cursorX += cellWidth;
    fillCursor(dc, state.nameEntry, cyan);
}

// The list takes the keyboard, and a bonus round cannot go on without it: the round ends first,
// as a LEVEL command ends it, and the game goes on behind the list at the next level.
void GameWindow::listHighScores()
{
    perform(*this, endBonusRoundWithoutPoints(state, platform().clock->tickCount()));
    showHighScores();
}

void GameWindow::resetHighScores()
{
    perform(*this, endBonusRoundWithoutPoints(state, platform().clock->tickCount()));
    for (int i = 0; i < placeCount; ++i) {
        state.table.scores[i] = 0;
        std::memset(state.table.holders[i], 0, nameSize);
    }
    const GameEndWatch watch(state);
    writeRecord();
    // A game that ended behind the error box shows its own list, and maybe its name entry.
    if (!watch.gameEndedBehindTheBox())
        showHighScores();
}

} // namespace kelvoro
