// The game-over panel and the high-score list with its name entry.
#include "screens/effect_painters.h"

#include "core/geometry.h"
#include "core/player_name.h"
#include "platform/canvas.h"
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
constexpr int placeRight = 210, holderLeft = 230, scoreRight = 450;
constexpr int firstRowY = 85, rowHeight = 25;
constexpr int noticeY = 335; // "New High Score"
constexpr int promptY = 360; // "Press any key to continue" or the request for the name
constexpr int cursorHalfWidth = 12;

const QString pressAnyKey = QStringLiteral("Press any key to continue");

void box(Canvas& dc, const QRect& area, QColor colour)
{
    dc.box(area.x(), area.y(), area.x() + area.width(), area.y() + area.height(), colour);
}

void drawNotice(Canvas& dc, const GameFont& font, QColor colour)
{
    dc.text(centre, noticeY, QStringLiteral("New High Score"), font, colour, Align::Centre, black);
}

} // namespace

void paint(const ScreenArt& art, Canvas& dc, const ShowGameOver& effect)
{
    box(dc, QRect(40, 117, 570, 70), black);
    box(dc, QRect(120, 100, 400, 250), blue);
    box(dc, QRect(125, 105, 390, 240), black);
    dc.text(centre, mottoY, QStringLiteral("Practice Makes Perfect !"), *art.mottoFont, green, Align::Centre);
    dc.text(centre, headlineY, QStringLiteral("Game Over"), *art.headlineFont, red, Align::Centre);
    if (effect.pressAnyKey)
        dc.text(centre, continueY, pressAnyKey, *art.textFont, yellow, Align::Centre);
}

void paint(const ScreenArt& art, Canvas& dc, const ShowFinalAccuracy& effect)
{
    dc.text(accuracyAnchor.x(), accuracyAnchor.y(), QStringLiteral("%1%").arg(effect.percent), *art.textFont, green,
            Align::Right);
}

void paint(const ScreenArt& art, Canvas& dc, const ShowHighScoreList& effect)
{
    box(dc, QRect(180, 20, 279, 399), red);
    box(dc, QRect(183, 23, 273, 393), black);
    dc.text(centre, titleY, QStringLiteral("High Scores"), *art.listTitleFont, white, Align::Centre, black);
    for (int i = 0; i < placeCount; ++i) {
        const int y = firstRowY + rowHeight * i;
        const char* holder = effect.holders[i].data();
        dc.text(placeRight, y, QString::asprintf("%2d", i + 1), *art.textFont, cyan, Align::Right, black);
        dc.text(holderLeft, y, nameText(holder, strnlen(holder, nameSize)), *art.textFont, cyan, Align::Left, black);
        dc.text(scoreRight, y, QString::asprintf("%10ld", long(effect.scores[i])), *art.textFont, cyan, Align::Right,
                black);
    }
    dc.text(centre, promptY, pressAnyKey, *art.textFont, green, Align::Centre, black);
}

void paint(const ScreenArt& art, Canvas& dc, const ShowNameRequest&)
{
    drawNotice(dc, *art.textFont, yellow);
    dc.text(centre, promptY, QStringLiteral("  Please enter your name  "), *art.textFont, green, Align::Centre, black);
}

void paint(const ScreenArt& art, Canvas& dc, const ShowNewScoreNotice& effect)
{
    drawNotice(dc, *art.textFont, effect.lit ? yellow : magenta);
}

void paint(const ScreenArt&, Canvas& dc, const ShowNameCursor& effect)
{
    const QPoint cell = effect.cell;
    dc.fill(cell.x() - cursorHalfWidth, cell.y(), cell.x() + cursorHalfWidth, cell.y() + effect.height,
            effect.lit ? cyan : black);
}

void paint(const ScreenArt& art, Canvas& dc, const ShowNameCharacter& effect)
{
    if (effect.character == 0)
        dc.text(effect.cell.x(), effect.cell.y(), QStringLiteral(" "), *art.textFont, black, Align::Centre, black);
    else
        dc.text(effect.cell.x(), effect.cell.y(), QString::fromUcs4(&effect.character, 1), *art.textFont, cyan,
                Align::Centre, black);
}

void paint(const ScreenArt& art, Canvas& dc, const ShowNameConfirmed&)
{
    dc.fill(190, 330, 450, 385, black);
    dc.text(centre, promptY, pressAnyKey, *art.textFont, yellow, Align::Centre, black);
}

} // namespace kelvoro
