#include "core/adaptive_play.h"

#include "core/command_ids.h"
#include "core/game_state.h"
#include "core/player_texts.h"

namespace kelvoro {

Outcome chooseAdaptive(GameState& state)
{
    Settings& settings = state.settings;
    // Qt has flipped the item itself: it is checked again even when Adaptive was in force.
    Outcome outcome{{MarkMenuItem{settings.checkedLevelItem, false}, MarkMenuItem{cmAdaptive, true}}, {}};
    if (settings.keySource != KeySource::Adaptive)
        state.adaptive.sourceBefore = settings.keySource;
    settings.keySource = KeySource::Adaptive;
    readPracticeWhenNeeded(state, settings.keyboardLayout, outcome.effects);
    return outcome;
}

void readPracticeWhenNeeded(const GameState& state, LayoutId layout, std::vector<Effect>& effects)
{
    if (state.settings.keySource != KeySource::Adaptive || state.adaptive.practices[int(layout)])
        return;
    effects.push_back(ReadPractice{layout, [](GameState& after, PracticeHistory read) {
                                       std::optional<AdaptivePractice>& practice =
                                           after.adaptive.practices[int(read.practice.layout())];
                                       if (!practice)
                                           practice = std::move(read.practice);
                                       if (read.problem.isEmpty())
                                           return Outcome{};
                                       // The games to come still teach it; the player learns why
                                       // it starts from the first keys.
                                       return Outcome{{ShowMessage{read.problem, MenuTexts::adaptive()}}, {}};
                                   }});
}

void leaveAdaptive(GameState& state, std::vector<Effect>& effects)
{
    if (state.settings.keySource == KeySource::Adaptive)
        effects.push_back(MarkMenuItem{cmAdaptive, false});
}

void teachPractice(GameState& state, const FinishedGame& game)
{
    // Each practice takes only the games of its own layout.
    for (std::optional<AdaptivePractice>& practice : state.adaptive.practices)
        if (practice)
            practice->addGame(game);
}

} // namespace kelvoro
