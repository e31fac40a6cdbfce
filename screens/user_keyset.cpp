// Key Sets, User Key Set: the player types the characters to practise, echoed in a black box
// above the keyboard; Enter or the 95th character closes the entry.
#include "screens/game_window.h"

#include "core/deck.h"
#include "core/game_ending.h"
#include "core/game_state.h"
#include "core/key_map.h"
#include "platform/services.h"
#include "screens/effect_runner.h"
#include "screens/mode_handover.h"
#include "screens/paint.h"

#include <algorithm>

namespace kelvoro {

namespace {
constexpr uint16_t enterKey = 13;
constexpr int echoPerLine = 33;
const QColor promptColour{0, 255, 0};
const QColor echoColour{255, 255, 0};

void takeTypedSet(GameState& state)
{
    std::copy_n(state.ownKeySet.keys, state.ownKeySet.count, state.deck.cards);
    state.deck.size = state.deck.cardsLeft = state.ownKeySet.count;
    state.settings.keySource = KeySource::OwnSet;
    state.settings.startLevel = 1;
}
} // namespace

// Typing a set and playing at the same time cannot work (the keys go to the entry while the
// bar runs down), so the entry ends a game in progress, as ABORT would.
void GameWindow::chooseOwnKeySet()
{
    leaveHighScoreList(*this);
    endRecordedGame(GameEnding::KeySetChanged);
    perform(*this, stopGame(state));

    fillArea(bonusPanel, Qt::black);
    surface().text(320, 170, QStringLiteral("Key in the characters you want to practice. Press <Enter> when ready"),
                   *keyFont, promptColour, Align::Centre);
    state.ownKeySet.count = 0;
    state.play.keyReceiver = KeyReceiver::OwnKeySetEntry;
}

void GameWindow::typeOwnKey(uint16_t key)
{
    if (key != enterKey && keyIndex(key) >= 0) {
        const int16_t n = state.ownKeySet.count;
        state.ownKeySet.keys[n] = static_cast<int16_t>(key);
        surface().text(26 + 18 * (n % echoPerLine), 116 + 18 * (n / echoPerLine),
                       QString::fromLatin1(keyText[keyIndex(key)]), *keyFont, echoColour, Align::Centre);
        ++state.ownKeySet.count;
    }
    if (key != enterKey && state.ownKeySet.count < deckCapacity)
        return;

    state.play.keyReceiver = KeyReceiver::Game;
    Canvas dc = surface();
    dc.drawPicture(0, 0, *background);
    drawControlPanel(dc, state.play.running, state.play.paused);
    if (state.ownKeySet.count > 0)
        takeTypedSet(state);
    else
        platform().dialogs->messageBox(QStringLiteral("No keys were typed, so the key set stays as it was."),
                                       QStringLiteral("User Key Set"));
}

} // namespace kelvoro
