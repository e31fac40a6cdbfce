/*
 * Turns adaptive play on and off, loads a layout's practice on first need, and keeps loaded
 * practices current. State changes are made directly, while menu marks and history reads go out as
 * effects. ReadPractice's callback stores its result in state.adaptive.practices, and from then on
 * teachPractice feeds that entry each finished game.
 */
#include "core/adaptive_play.h"

#include "core/command_ids.h"
#include "core/game_state.h"
#include "core/key_gauges.h"
#include "core/player_texts.h"

namespace kelvoro {

Outcome chooseAdaptive(GameState& state)
{
    Settings& settings = state.settings;
    // Qt has flipped the item itself: it is checked again even when Adaptive was in force.
    Outcome outcome{{MarkMenuItem{settings.checkedLevelItem, false}, MarkMenuItem{cmAdaptive, true}}, {}};
    // Choosing Adaptive twice must not record Adaptive as its own predecessor, so sourceBefore
    // keeps the last other source.
    if (settings.keySource != KeySource::Adaptive)
        state.adaptive.sourceBefore = settings.keySource;
    settings.keySource = KeySource::Adaptive;
    showKeyGaugesWhenDue(state, outcome.effects);
    readPracticeWhenNeeded(state, state.layouts(settings.layoutChoice), outcome.effects);
    return outcome;
}

void readPracticeWhenNeeded(const GameState& state, const LayoutInForce& layout, std::vector<Effect>& effects)
{
    if (state.settings.keySource == KeySource::Adaptive)
        readPracticeIfUnread(state, layout, effects);
}

void readPracticeIfUnread(const GameState& state, const LayoutInForce& layout, std::vector<Effect>& effects)
{
    if (state.adaptive.practices.contains(layout.name()))
        return;
    effects.push_back(ReadPractice{layout, [](GameState& after, PracticeHistory read) {
                                       // Copied before the move below, because layout() returns a
                                       // reference into the practice.
                                       const XkbLayoutName name = read.practice.layout();
                                       // try_emplace keeps an entry that is already there, so a
                                       // second answer for the same layout cannot discard games
                                       // taught since the first.
                                       after.adaptive.practices.try_emplace(name, std::move(read.practice));
                                       Outcome shown;
                                       showKeyGaugesWhenDue(after, shown.effects);
                                       // The games to come still teach it; the player learns why
                                       // it starts from the first keys.
                                       if (!read.problem.isEmpty())
                                           shown.effects.push_back(ShowMessage{read.problem, MenuTexts::adaptive()});
                                       return shown;
                                   }});
}

void leaveAdaptive(GameState& state, std::vector<Effect>& effects)
{
    // Callers run this before they overwrite keySource, as chooseLevel does; afterwards this test
    // would return early and leave Adaptive checked.
    if (state.settings.keySource != KeySource::Adaptive)
        return;
    hideKeyGauges(state, effects);
    effects.push_back(MarkMenuItem{cmAdaptive, false});
}

namespace {
bool pinnable(std::optional<int> code)
{
    // No code is valid too, since it clears the pin. Otherwise the code must have a history slot,
    // 32 to 126.
    return !code || (*code >= historyFirstCode && *code < historyFirstCode + historyCodeCount);
}
} // namespace

Outcome pinKey(GameState& state, std::optional<int> code)
{
    if (!pinnable(code))
        return {};
    state.settings.pinnedKey = code;
    return {{RememberPinnedKey{code}}, {}};
}

Outcome restorePinnedKey(GameState& state, std::optional<int> code)
{
    if (pinnable(code))
        state.settings.pinnedKey = code;
    // No RememberPinnedKey here: the value has just come from the remembered settings.
    return {};
}

void teachPractice(GameState& state, const FinishedGame& game)
{
    // Each practice takes only the games of its own layout.
    for (auto& [layout, practice] : state.adaptive.practices)
        practice.addGame(game);
}

} // namespace kelvoro
