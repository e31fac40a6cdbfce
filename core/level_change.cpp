#include "core/level_change.h"

#include "core/deck.h"
#include "core/game_phrases.h"
#include "core/game_state.h"
#include "core/game_timers.h"
#include "core/geometry.h"
#include "core/player_texts.h"
#include "core/scoring.h"

namespace kelvoro {

Outcome advanceLevel(GameState& state)
{
    Play& play = state.play;
    Settings& settings = state.settings;
    Outcome outcome{{StopTimer{targetTimer}}, {}};
    std::vector<Effect>& effects = outcome.effects;
    play.wrongCount = 0;
    play.rightCount = 0;
    play.level = static_cast<int16_t>(play.level + 1);
    play.shownScore = play.score;
    play.accuracy = 0;
    effects.push_back(ShowFigure{levelAnchor, play.level});
    loadMelody(state.melody, play.level);

    // An adaptive game keeps its keys at every level, like the own set, whatever is chosen during
    // it; a game that Adaptive was chosen during goes on as it began.
    const KeySource source = state.adaptive.draw ? KeySource::Adaptive
                             : settings.keySource == KeySource::Adaptive ? state.adaptive.sourceBefore
                                                                         : settings.keySource;
    if (source == KeySource::PredefinedSets) {
        if (play.level <= lastPredefinedLevel && settings.targetPeriod > speedStep) {
            fillDeckFromKeySet(state.deck, play.layout, play.level);
        } else {
            fillDeckFromKeySet(state.deck, play.layout, lastPredefinedLevel);
            settings.targetPeriod = static_cast<int16_t>(settings.targetPeriod - speedStep);
        }
    } else {
        settings.targetPeriod = static_cast<int16_t>(settings.targetPeriod - speedStep);
        if (play.inBonusRound) {
            // The player's own set, not the bonus line, supplies the next level.
            putSavedDeckBack(state.deck);
            play.inBonusRound = false;
        }
        state.deck.cardsLeft = state.deck.size;
    }

    if (settings.soundOn)
        effects.push_back(PlayPhrase{levelChangePhrase()});

    if (settings.targetPeriod >= speedStep) {
        effects.push_back(StartTimer{targetTimer, settings.targetPeriod});
    } else {
        effects.push_back(ShowMessage{BoxTexts::typingMaster(), BoxTexts::typingMasterCaption()});
        outcome.then = [](GameState&, uint32_t) { return Outcome{}; };
    }
    return outcome;
}

} // namespace kelvoro
