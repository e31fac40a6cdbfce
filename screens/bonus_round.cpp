// The bonus round: a line of 33 characters typed against a 30-second clock.
#include "screens/bonus_round.h"

#include "core/deck.h"
#include "core/game_state.h"
#include "core/key_map.h"
#include "core/level_change.h"
#include "platform/services.h"
#include "platform/tone_player.h"
#include "screens/effect_runner.h"
#include "screens/game_window.h"
#include "screens/screen_blocks.h"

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
void leaveBonusScreen(GameWindow& w)
{
    w.state.play.keyReceiver = KeyReceiver::Game;
    Canvas dc = w.surface();
    redrawGameScreen(w, dc);
}
} // namespace

void abandonBonusRound(GameState& state)
{
    if (!state.play.inBonusRound)
        return;
    platform().timers->stop(bonus_timer);
    // Without its deck a player's own set would be lost to the 33 characters of the line.
    putSavedDeckBack(state.deck);
    state.deck.cardsLeft = std::min(state.deck.cardsLeft, state.deck.size);
    if (state.play.keyReceiver == KeyReceiver::BonusRound)
        state.play.keyReceiver = KeyReceiver::Game;
    state.play.inBonusRound = false;
}

void endBonusRoundWithoutPoints(GameWindow& w)
{
    if (!w.state.play.inBonusRound)
        return;
    platform().timers->stop(bonus_timer);
    leaveBonusScreen(w);
    perform(w, advanceLevel(w.state));
    w.state.play.inBonusRound = false;
}

void GameWindow::bonusgame()
{
    if (state.deck.size < 1) {
        // No characters to make a line of: the level changes without a bonus round.
        perform(*this, advanceLevel(state));
        return;
    }
    if (state.settings.soundOn)
        music_bonus();
    platform().timers->stop(target_timer);
    state.play.shownScore = state.play.score;
    PaintRect(16, 118, 631, 188, 0, 0, 0);
    PaintRect(430, 408, 595, 437, 0, 0, 0);

    state.play.inBonusRound = true;
    state.play.keyReceiver = KeyReceiver::BonusRound;
    state.play.bonusPosition = 0;
    state.deck.savedSize = state.deck.size;

    // Drawn with replacement; the deck and its cards left stay as they are.
    int16_t bonuskey[line_length];
    for (int16_t& code : bonuskey)
        code = state.deck.cards[scaledIndex(state.random.next15(), state.deck.size)];

    std::copy_n(state.deck.cards, state.deck.size, state.deck.saved);
    state.deck.size = line_length;
    std::copy_n(bonuskey, line_length, state.deck.cards);

    Canvas dc = surface();
    for (int i = 0; i < line_length; ++i)
        dc.text(charCentre(i), line_top, glyph(state.deck.cards[i]), *textFont, cyan, Align::Centre);
    dc.text(charCentre(0), marker_top, QStringLiteral("-"), *textFont, red, Align::Centre);
    dc.text(100, 165, QStringLiteral("Key in the above characters as fast as you can!"), *textFont, red, Align::Left);
    dc.text(435, 412, QStringLiteral("Time:"), *textFont, green, Align::Left);
    dc.text(accuracyAnchor.x(), accuracyAnchor.y(), QStringLiteral("30.0"), *textFont, green, Align::Right);
}

void GameWindow::keyin_bonus(uint16_t key)
{
    Timers& gameTimers = *platform().timers;
    if (state.play.bonusPosition == 0) {
        // The clock counts from the keystroke that types the first character right.
        state.play.bonusClock = clock_start;
        gameTimers.start(bonus_timer, clock_period);
    }

    if (state.play.bonusPosition < line_length && key == state.deck.cards[state.play.bonusPosition]) {
        Canvas dc = surface();
        const int x = charCentre(state.play.bonusPosition);
        dc.text(x, line_top, glyph(state.deck.cards[state.play.bonusPosition]), *textFont, black, Align::Centre);
        dc.text(x, marker_top, QStringLiteral("-"), *textFont, black, Align::Centre);
        dc.text(x + char_step, marker_top, QStringLiteral("-"), *textFont, red, Align::Centre);
        state.play.bonusPosition = state.play.bonusPosition + 1;
    } else if (state.settings.soundOn) {
        music_wrong();
    }

    if (state.play.bonusPosition == line_length) {
        gameTimers.stop(bonus_timer);
        state.play.score = state.play.score + (state.play.bonusClock / 20) * 5;
        leaveBonusScreen(*this);
        addscore(state.play.score);
        state.play.shownScore = state.play.score;
        perform(*this, advanceLevel(state));
        state.play.inBonusRound = false;
    }
}

void GameWindow::bonus_clock()
{
    // A clock event left over from a bonus round that has ended means nothing.
    if (!state.play.inBonusRound)
        return;
    if (state.play.bonusClock == 0)
        endBonusRoundWithoutPoints(*this);
    Canvas dc = surface();
    dc.box(538, 413, 593, 436, Qt::black);
    dc.text(accuracyAnchor.x(), accuracyAnchor.y(), QString::asprintf("%2d", state.play.bonusClock / 10), *textFont, green, Align::Right);
    state.play.bonusClock = state.play.bonusClock - 1;
}

} // namespace kelvoro
