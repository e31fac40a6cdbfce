// The bonus round's panel: its line, the marker under the next character, the call and the clock.
#include "screens/effect_painters.h"

#include "core/geometry.h"
#include "platform/canvas.h"
#include "screens/drawn_texts.h"
#include "screens/screen_art.h"
#include "screens/screen_blocks.h"

namespace kelvoro {

namespace {

constexpr int lineLeft = 26, charStep = 18; // centre of character i: 26 + 18 i
constexpr int lineTop = 130, markerTop = 148;
constexpr QPoint callPlace{100, 165};
constexpr QPoint timeCaption{435, 412};
const QColor cyan{0, 255, 255};
const QColor red{255, 0, 0};
const QColor green{0, 255, 0};
const QColor black{0, 0, 0};

int charCentre(int i)
{
    return lineLeft + charStep * i;
}

} // namespace

// Draws the round's opening state. It fills no background of its own, so the strip and the clock's
// field have to be black beforehand.
void paint(const ScreenArt& art, Canvas& dc, const ShowBonusLine& effect)
{
    for (int i = 0; i < bonusLineLength; ++i)
        dc.text(charCentre(i), lineTop, characterText(effect.characters[i]), *art.textFont, cyan, Align::Centre);
    dc.text(charCentre(0), markerTop, QStringLiteral("-"), *art.textFont, red, Align::Centre);
    dc.text(callPlace.x(), callPlace.y(), bonusCallText.text(), bonusCallText.font(art), red, Align::Left);
    dc.text(timeCaption.x(), timeCaption.y(), bonusTimeText.text(), bonusTimeText.font(art), green, Align::Left);
    // A fixed starting text with tenths; the first ShowBonusClock replaces it with whole seconds.
    dc.text(accuracyAnchor.x(), accuracyAnchor.y(), QStringLiteral("30.0"), *art.textFont, green, Align::Right);
}

// Erases the typed character by drawing it again in black at the same spot, which works only on a
// black strip and with the same character and font as before. The rest of the line needs no
// redrawing.
void paint(const ScreenArt& art, Canvas& dc, const ShowBonusProgress& effect)
{
    // Position 2 gives x = 26 + 18 * 2 = 62, so the marker moves from 62 to 80.
    const int x = charCentre(effect.position);
    dc.text(x, lineTop, characterText(effect.character), *art.textFont, black, Align::Centre);
    dc.text(x, markerTop, QStringLiteral("-"), *art.textFont, black, Align::Centre);
    dc.text(x + charStep, markerTop, QStringLiteral("-"), *art.textFont, red, Align::Centre);
}

void paint(const ScreenArt& art, Canvas& dc, const ShowBonusClock& effect)
{
    // Text drawn over older text would leave both visible, so the field is blanked before each new
    // value. The clock borrows the field that otherwise shows the accuracy.
    dc.box(accuracyField.x(), accuracyField.y(), accuracyField.x() + accuracyField.width(),
           accuracyField.y() + accuracyField.height(), Qt::black);
    dc.text(accuracyAnchor.x(), accuracyAnchor.y(), QString::asprintf("%2d", effect.seconds), *art.textFont, green,
            Align::Right);
}

} // namespace kelvoro
