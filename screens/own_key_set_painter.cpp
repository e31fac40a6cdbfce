// The own key set entry: its call to the player, and each character typed echoed in its cell.
#include "screens/effect_painters.h"

#include "screens/screen_blocks.h"
#include "platform/canvas.h"
#include "screens/drawn_texts.h"
#include "screens/screen_art.h"

namespace kelvoro {

namespace {
constexpr int echoPerLine = 33;
constexpr QPoint promptPlace{320, 170};
const QColor promptColour{0, 255, 0};
const QColor echoColour{255, 255, 0};
} // namespace

void paint(const ScreenArt& art, Canvas& dc, const ShowOwnKeySetPrompt&)
{
    dc.text(promptPlace.x(), promptPlace.y(), ownKeySetPromptText.text(), ownKeySetPromptText.font(art), promptColour,
            Align::Centre);
}

void paint(const ScreenArt& art, Canvas& dc, const ShowOwnKey& effect)
{
    const int n = effect.position;
    dc.text(26 + 18 * (n % echoPerLine), 116 + 18 * (n / echoPerLine), characterText(effect.character),
            *art.keyFont, echoColour, Align::Centre);
}

} // namespace kelvoro
