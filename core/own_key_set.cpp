#include "core/own_key_set.h"

#include "core/adaptive_play.h"
#include "core/command_ids.h"
#include "core/deck.h"
#include "core/game_ending.h"
#include "core/game_state.h"
#include "core/geometry.h"
#include "core/high_scores.h"
#include "core/key_gauges.h"
#include "core/layout_in_force.h"
#include "core/player_texts.h"

#include <algorithm>

namespace kelvoro {

namespace {

constexpr char32_t enterKey = U'\r';

void takeTypedSet(GameState& state, std::vector<Effect>& effects)
{
    // The level's mark comes back with the own set, as it was before Adaptive took its place.
    if (state.settings.keySource == KeySource::Adaptive) {
        leaveAdaptive(state, effects);
        effects.push_back(MarkMenuItem{state.settings.checkedLevelItem, true});
    }
    std::copy_n(state.ownKeySet.keys, state.ownKeySet.count, state.deck.cards);
    state.deck.size = state.deck.cardsLeft = state.ownKeySet.count;
    state.settings.keySource = KeySource::OwnSet;
    state.settings.startLevel = 1;
}

} // namespace

Outcome chooseOwnKeySet(GameState& state, uint32_t nowMs)
{
    return andThen(state, nowMs, leaveHighScoreList(state), [](GameState& after, uint32_t now) {
        Outcome opened;
        // The entry has the keyboard: its keys are bare while the player types the set.
        hideKeyGauges(after, opened.effects);
        finishRecordedGame(after, GameEnding::KeySetChanged, now, opened.effects);
        append(opened, stopGame(after));
        opened.effects.push_back(FillArea{bonusPanel, {}});
        opened.effects.push_back(ShowOwnKeySetPrompt{});
        after.ownKeySet.count = 0;
        after.play.keyReceiver = KeyReceiver::OwnKeySetEntry;
        return opened;
    });
}

Outcome typeOwnKey(GameState& state, char32_t character)
{
    OwnKeySetEntry& entry = state.ownKeySet;
    Outcome outcome;
    // Any character the keyboard in force types, with one key or a dead key first; control
    // characters have no key of their own.
    if (character != enterKey && targetKeysOf(state.play.layout, character)) {
        outcome.effects.push_back(ShowOwnKey{entry.count, character});
        entry.keys[entry.count] = character;
        ++entry.count;
    }
    if (character != enterKey && entry.count < ownKeySetCapacity)
        return outcome;

    outcome.effects.push_back(ShowKeyboard{});
    outcome.effects.push_back(ShowButtons{state.play.running, state.play.paused});
    // The keyboard goes back to the game only now: the keyboard drawn bare above has no gauges
    // for the leaving of adaptive play to take away.
    if (entry.count > 0)
        takeTypedSet(state, outcome.effects);
    state.play.keyReceiver = KeyReceiver::Game;
    showKeyGaugesWhenDue(state, outcome.effects);
    if (entry.count == 0)
        outcome.effects.push_back(ShowMessage{BoxTexts::noOwnKeysTyped(), MenuTexts::ownKeySet()});
    return outcome;
}

Outcome practiseKeys(GameState& state, const std::vector<int>& codes, uint32_t nowMs)
{
    return andThen(state, nowMs, chooseOwnKeySet(state, nowMs), [codes](GameState& after, uint32_t) {
        Outcome typed;
        for (int code : codes)
            append(typed, typeOwnKey(after, char32_t(code)));
        append(typed, typeOwnKey(after, enterKey));
        return typed;
    });
}

} // namespace kelvoro
