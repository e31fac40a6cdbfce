#include "core/bonus_round.h"

#include "core/deck.h"
#include "core/game_phrases.h"
#include "core/game_state.h"
#include "core/game_timers.h"
#include "core/geometry.h"
#include "core/level_change.h"
#include "core/random.h"
#include "core/scoring.h"

#include <algorithm>

namespace kelvoro {

namespace {

constexpr int16_t clockStart = 300;  // tenths of a second
constexpr int16_t clockPeriod = 100; // ms
constexpr int16_t countUpStepMs = 100;

// The game screen again; the level change follows, and the round is over only after it, box or not.
Outcome leaveBonusRound(GameState& state, uint32_t nowMs, Outcome outcome)
{
    append(outcome, advanceLevel(state));
    return andThen(state, nowMs, std::move(outcome), [](GameState& after, uint32_t) {
        after.play.inBonusRound = false;
        return Outcome{};
    });
}

void showGameScreen(const Play& play, std::vector<Effect>& effects)
{
    effects.push_back(ShowGameScreen{play.timeGauge, play.running, play.paused});
}

} // namespace

Outcome startBonusRound(GameState& state, uint32_t)
{
    if (state.deck.size < 1) // no characters to make a line of
        return advanceLevel(state);
    Play& play = state.play;
    Outcome outcome;
    std::vector<Effect>& effects = outcome.effects;
    if (state.settings.soundOn)
        effects.push_back(PlayPhrase{bonusRoundPhrase()});
    effects.push_back(StopTimer{targetTimer});
    play.shownScore = play.score;
    effects.push_back(FillArea{bonusPanel, {}});
    effects.push_back(FillArea{accuracyBox, {}});

    play.inBonusRound = true;
    play.keyReceiver = KeyReceiver::BonusRound;
    play.bonusPosition = 0;
    state.deck.savedSize = state.deck.size;

    // Drawn with replacement; the deck and its cards left stay as they are.
    ShowBonusLine line{};
    for (char32_t& character : line.characters)
        character = state.deck.cards[scaledIndex(state.random.next15(), state.deck.size)];
    std::copy_n(state.deck.cards, state.deck.size, state.deck.saved);
    state.deck.size = bonusLineLength;
    std::copy(line.characters.begin(), line.characters.end(), state.deck.cards);
    effects.push_back(line);
    return outcome;
}

Outcome typeBonusKey(GameState& state, char32_t character, uint32_t nowMs)
{
    Play& play = state.play;
    Outcome outcome;
    std::vector<Effect>& effects = outcome.effects;
    if (play.bonusPosition == 0) {
        // The clock counts from the keystroke that types the first character right.
        play.bonusClock = clockStart;
        effects.push_back(StartTimer{bonusTimer, clockPeriod});
    }

    if (play.bonusPosition < bonusLineLength && character == state.deck.cards[play.bonusPosition]) {
        effects.push_back(ShowBonusProgress{play.bonusPosition, state.deck.cards[play.bonusPosition]});
        play.bonusPosition = static_cast<int16_t>(play.bonusPosition + 1);
    } else if (state.settings.soundOn) {
        effects.push_back(PlayPhrase{wrongKeyPhrase()});
    }
    if (play.bonusPosition != bonusLineLength)
        return outcome;

    effects.push_back(StopTimer{bonusTimer});
    play.score += (play.bonusClock / 20) * 5;
    play.keyReceiver = KeyReceiver::Game;
    showGameScreen(play, effects);
    for (int64_t n = play.shownScore; n <= play.score; n += pointsPerKey) {
        effects.push_back(ShowFigure{scoreAnchor, static_cast<int32_t>(n)});
        effects.push_back(Wait{countUpStepMs});
    }
    play.shownScore = play.score;
    return leaveBonusRound(state, nowMs, std::move(outcome));
}

Outcome endBonusRoundWithoutPoints(GameState& state, uint32_t nowMs)
{
    if (!state.play.inBonusRound)
        return {};
    Outcome outcome{{StopTimer{bonusTimer}}, {}};
    state.play.keyReceiver = KeyReceiver::Game;
    showGameScreen(state.play, outcome.effects);
    return leaveBonusRound(state, nowMs, std::move(outcome));
}

Outcome tickBonusClock(GameState& state, uint32_t nowMs)
{
    // A clock event left over from a bonus round that has ended means nothing.
    if (!state.play.inBonusRound)
        return {};
    Outcome outcome;
    if (state.play.bonusClock == 0)
        outcome = endBonusRoundWithoutPoints(state, nowMs);
    return andThen(state, nowMs, std::move(outcome), [](GameState& after, uint32_t) {
        Outcome rest{{ShowBonusClock{after.play.bonusClock / 10}}, {}};
        after.play.bonusClock = static_cast<int16_t>(after.play.bonusClock - 1);
        return rest;
    });
}

Outcome abandonBonusRound(GameState& state)
{
    Play& play = state.play;
    if (!play.inBonusRound)
        return {};
    // Without its deck a player's own set would be lost to the 33 characters of the line.
    putSavedDeckBack(state.deck);
    state.deck.cardsLeft = std::min(state.deck.cardsLeft, state.deck.size);
    if (play.keyReceiver == KeyReceiver::BonusRound)
        play.keyReceiver = KeyReceiver::Game;
    play.inBonusRound = false;
    return {{StopTimer{bonusTimer}}, {}};
}

} // namespace kelvoro
