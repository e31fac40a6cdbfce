// Key Sets, User Key Set: the player types the characters to practise, echoed in a black box
// above the keyboard; Enter or the 95th character closes the entry.
#include "app/test_window.h"

#include "game/game_state.h"
#include "game/mode_handover.h"
#include "keyboard/deck.h"
#include "keyboard/keymap.h"
#include "ui/paint.h"
#include "ui/platform.h"

#include <algorithm>

namespace kelvoro {

namespace {
constexpr uint16_t enter_key = 13;
constexpr int echo_per_line = 33;
const QColor prompt_colour{0, 255, 0};
const QColor echo_colour{255, 255, 0};

// The set being typed. It reaches the deck only when the entry closes with at least one
// character, so the deck a game draws from is never empty and never half-typed.
int16_t typedkey[deck_capacity];
int16_t numtypedkey;

void takeTypedSet()
{
    std::copy_n(typedkey, numtypedkey, showkey);
    numshowkey = dyn = numtypedkey;
    playmode = 2;
    startlevel = 1;
}
} // namespace

// Typing a set and playing at the same time cannot work (the keys go to the entry while the
// bar runs down), so the entry ends a game in progress, as ABORT would.
void TTestWindow::CmUserKey()
{
    leaveHighScoreList(*this);
    stopGame();

    PaintRect(16, 118, 631, 188, 0, 0, 0);
    surface().text(320, 170, QStringLiteral("Key in the characters you want to practice. Press <Enter> when ready"),
                   *font1, prompt_colour, Align::Centre);
    numtypedkey = 0;
    keymode = 2;
}

void TTestWindow::keyin_user(uint16_t key)
{
    if (key != enter_key && keyIndex(key) >= 0) {
        const int16_t n = numtypedkey;
        typedkey[n] = static_cast<int16_t>(key);
        surface().text(26 + 18 * (n % echo_per_line), 116 + 18 * (n / echo_per_line),
                       QString::fromLatin1(charkey[keyIndex(key)]), *font1, echo_colour, Align::Centre);
        ++numtypedkey;
    }
    if (key != enter_key && numtypedkey < deck_capacity)
        return;

    keymode = 1;
    Canvas dc = surface();
    DrawBMP(dc, 0, 0, *back_bitmap);
    DrawCP(dc, Is_ready, Is_paused);
    if (numtypedkey > 0)
        takeTypedSet();
    else
        platform().dialogs->messageBox(QStringLiteral("No keys were typed, so the key set stays as it was."),
                                       QStringLiteral("User Key Set"));
}

} // namespace kelvoro
