#include "core/target_tick.h"

#include "core/game_ending.h"
#include "core/game_state.h"
#include "core/game_timers.h"
#include "core/geometry.h"
#include "core/high_score_table.h"
#include "core/high_scores.h"
#include "core/layout_in_force.h"
#include "core/record_keeping.h"
#include "core/target_colours.h"

namespace kelvoro {

namespace {

// One advance of the colour cycle: the colour of the current phase, then the next phase.
Rgb nextColour(Play& play)
{
    const Rgb colour = targetColour(play.colourPhase);
    play.colourPhase = nextColourPhase(play.colourPhase);
    return colour;
}

void showNextTarget(GameState& state, uint32_t nowMs, std::vector<Effect>& effects)
{
    Play& play = state.play;
    const bool drawn = drawNextTarget(state);
    effects.push_back(RestoreBackground{previewBox});
    const std::optional<TargetKeys> keys = drawn ? targetKeysOf(play.layout, play.target) : std::nullopt;
    const std::optional<QPoint> corner = keys ? keySpriteCorner(play.layout, play.target) : std::nullopt;
    if (corner) {
        const Rgb colour = nextColour(play);
        // The space's well takes the colour after its character's.
        const Rgb wellColour = play.target == U' ' ? nextColour(play) : colour;
        effects.push_back(ShowPreview{play.target, colour, wellColour});
        if (const std::optional<QPoint> shown = keySpriteCorner(play.layout, play.shownTarget))
            effects.push_back(RestoreBackground{QRect(*shown, keySpriteSize)});
        // The key pressed first decides: a dead key's own level before the letter's. The Shift
        // keys come first: on the ISO keyboard the key left of Z lies where ANSI's left Shift is.
        effects.push_back(ShowShiftKeys{needsShift(keys->first().level), play.layout.shape,
                                        altGrLamp(play.layout, needsAltGr(keys->first().level))});
        effects.push_back(ShowTarget{*corner, play.target, colour});
        play.shownTarget = play.target;
        state.recording.showTarget(int(play.target), nowMs);
    } else {
        // An empty deck (a player's own set with no characters): the time still runs out, but no
        // target is shown and nothing can be typed right.
        play.targetOpen = false;
        state.recording.showTarget(-1);
        if (const std::optional<QPoint> shown = keySpriteCorner(play.layout, play.shownTarget))
            effects.push_back(RestoreBackground{QRect(*shown, keySpriteSize)});
        effects.push_back(ShowShiftKeys{false, play.layout.shape, altGrLamp(play.layout, false)});
    }
}

// After the score has been kept, if it qualified: the game's record, then the game-over screen.
Outcome closeGameOver(GameState& state, uint32_t nowMs)
{
    Outcome outcome;
    finishRecordedGame(state, GameEnding::GameOver, nowMs, outcome.effects);
    append(outcome, showGameOver(state));
    return outcome;
}

} // namespace

Outcome tickTarget(GameState& state, uint32_t nowMs)
{
    Play& play = state.play;
    if (play.paused || play.over || !play.running)
        return {};
    Outcome outcome;
    std::vector<Effect>& effects = outcome.effects;

    play.targetOpen = true;
    effects.push_back(ShowTimeoutBar{play.timeGauge});
    play.timeGauge = static_cast<int16_t>(play.timeGauge - 1);
    showNextTarget(state, nowMs, effects);
    if (play.timeGauge >= 0)
        return outcome;

    play.over = true;
    play.running = false;
    state.settings.targetPeriod = state.settings.chosenPeriod;
    effects.push_back(StopTimer{targetTimer});
    if (play.score > state.table.scores[placeCount - 1]) {
        // Kept at once under an empty name: an ending before the name is typed loses only the name.
        play.awaitingName = true;
        append(outcome, keepNewScore(state));
        outcome.then = closeGameOver;
        return outcome;
    }
    append(outcome, closeGameOver(state, nowMs));
    return outcome;
}

} // namespace kelvoro
