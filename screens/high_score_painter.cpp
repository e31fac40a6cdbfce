// The game-over panel and the high-score list with its name entry.
#include "screens/effect_painters.h"

#include "core/geometry.h"
#include "core/player_name.h"
#include "platform/canvas.h"
#include "screens/drawn_texts.h"
#include "screens/screen_art.h"
#include "screens/paint.h"

#include <cstring>

namespace kelvoro {

namespace {

const QColor black(0, 0, 0);
const QColor blue(0, 0, 255);
const QColor red(255, 0, 0);
const QColor cyan(0, 255, 255);
const QColor green(0, 255, 0);
const QColor yellow(255, 255, 0);
const QColor magenta(255, 0, 255);
const QColor white(255, 255, 255);

constexpr int centre = 320;
// The game-over panel.
constexpr int mottoY = 150, headlineY = 200, continueY = 250;
// The list.
constexpr int titleY = 35;
// Places and scores end at their x, names begin at theirs, so the columns line up whatever the
// widths of the texts.
constexpr int placeRight = 210, holderLeft = 230, scoreRight = 450;
// Row i is drawn at 85 + 25 * i: index 9 at 310, while index 10 would land on noticeY.
constexpr int firstRowY = 85, rowHeight = 25;
constexpr int noticeY = 335; // "New High Score"
constexpr int promptY = 360; // "Press any key to continue" or the request for the name
constexpr int cursorHalfWidth = 12;

void box(Canvas& dc, const QRect& area, QColor colour)
{
    // The far corner is x plus width, not QRect::right(), which is one pixel less.
    dc.box(area.x(), area.y(), area.x() + area.width(), area.y() + area.height(), colour);
}

// The text and its place are the same each time, so a new colour simply replaces the old one with
// no clearing in between.
void drawNotice(const ScreenArt& art, Canvas& dc, QColor colour)
{
    dc.text(centre, noticeY, newHighScoreText.text(), newHighScoreText.font(art), colour, Align::Centre, black);
}

void drawPressAnyKey(const ScreenArt& art, Canvas& dc, QColor colour, std::optional<QColor> opaque)
{
    dc.text(centre, promptY, pressAnyKeyText.text(), pressAnyKeyText.font(art), colour, Align::Centre, opaque);
}

} // namespace

void paint(const ScreenArt& art, Canvas& dc, const ShowGameOver& effect)
{
    // Wider than the panel: it blackens the strips beside it, x 40 to 120 and 520 to 610, before
    // the panel is laid over the middle.
    box(dc, QRect(40, 117, 570, 70), black);
    box(dc, QRect(120, 100, 400, 250), blue);
    // Inset by 5 pixels on each side, so the blue box stays visible as a frame.
    box(dc, QRect(125, 105, 390, 240), black);
    dc.text(centre, mottoY, mottoText.text(), mottoText.font(art), green, Align::Centre);
    dc.text(centre, headlineY, gameOverText.text(), gameOverText.font(art), red, Align::Centre);
    if (effect.pressAnyKey)
        dc.text(centre, continueY, pressAnyKeyText.text(), pressAnyKeyText.font(art), yellow, Align::Centre);
}

void paint(const ScreenArt& art, Canvas& dc, const ShowFinalAccuracy& effect)
{
    // Right-aligned, so the percent sign stays put as the number grows from one digit to three.
    dc.text(accuracyAnchor.x(), accuracyAnchor.y(), QStringLiteral("%1%").arg(effect.percent), *art.textFont, green,
            Align::Right);
}

void paint(const ScreenArt& art, Canvas& dc, const ShowHighScoreList& effect)
{
    // The black box drawn next leaves 3 pixels of this one showing all round.
    box(dc, QRect(180, 20, 279, 399), red);
    box(dc, QRect(183, 23, 273, 393), black);
    dc.text(centre, titleY, listTitleText.text(), listTitleText.font(art), white, Align::Centre, black);
    for (int i = 0; i < placeCount; ++i) {
        const int y = firstRowY + rowHeight * i;
        const char* holder = effect.holders[i].data();
        dc.text(placeRight, y, QString::asprintf("%2d", i + 1), *art.textFont, cyan, Align::Right, black);
        // A name may fill all nameSize bytes with no terminator; strnlen stops at the end of the
        // field instead of reading on.
        dc.text(holderLeft, y, nameText(holder, strnlen(holder, nameSize)), *art.textFont, cyan, Align::Left, black);
        // The cast matches %ld, whatever integer type the scores have.
        dc.text(scoreRight, y, QString::asprintf("%10ld", long(effect.scores[i])), *art.textFont, cyan, Align::Right,
                black);
    }
    drawPressAnyKey(art, dc, green, black);
}

void paint(const ScreenArt& art, Canvas& dc, const ShowNameRequest&)
{
    drawNotice(art, dc, yellow);
    // Takes the line of the list's key prompt, so the list has to be drawn first.
    dc.text(centre, promptY, enterNameText.text(), enterNameText.font(art), green, Align::Centre, black);
}

void paint(const ScreenArt& art, Canvas& dc, const ShowNewScoreNotice& effect)
{
    drawNotice(art, dc, effect.lit ? yellow : magenta);
}

void paint(const ScreenArt&, Canvas& dc, const ShowNameCursor& effect)
{
    const QPoint cell = effect.cell;
    // The unlit cursor is painted in the list's black, which makes it vanish. It is centred on the
    // cell: for an x of 300 it runs from 288 to 312.
    dc.fill(cell.x() - cursorHalfWidth, cell.y(), cell.x() + cursorHalfWidth, cell.y() + effect.height,
            effect.lit ? cyan : black);
}

void paint(const ScreenArt& art, Canvas& dc, const ShowNameCharacter& effect)
{
    // Zero stands for an empty cell: the black ground behind the space wipes what was there.
    if (effect.character == 0)
        dc.text(effect.cell.x(), effect.cell.y(), QStringLiteral(" "), *art.textFont, black, Align::Centre, black);
    else
        dc.text(effect.cell.x(), effect.cell.y(), QString::fromUcs4(&effect.character, 1), *art.textFont, cyan,
                Align::Centre, black);
}

void paint(const ScreenArt& art, Canvas& dc, const ShowNameConfirmed&)
{
    // Covers both noticeY and promptY, 335 and 360, yet stays inside the red frame, whose black
    // interior runs from x 183 to 456. The prompt is then written anew on the cleared ground.
    dc.fill(190, 330, 450, 385, black);
    drawPressAnyKey(art, dc, yellow, black);
}

} // namespace kelvoro
