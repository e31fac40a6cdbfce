#include "core/buttons.h"

#include "core/game_ending.h"
#include "core/game_start.h"
#include "core/game_state.h"
#include "core/game_timers.h"
#include "core/geometry.h"
#include "core/high_scores.h"
#include "core/key_gauges.h"

namespace kelvoro {

namespace {

constexpr int16_t abortPressedMs = 500;

Outcome showButtons(GameState& state, uint32_t)
{
    return {{ShowButtons{state.play.running, state.play.paused}}, {}};
}

// ABORT, PAUSE and EXIT, after GO's new game if the press started one.
Outcome pressTheOtherButtons(GameState& state, QPoint point, uint32_t nowMs)
{
    Play& play = state.play;
    Outcome outcome;
    std::vector<Effect>& effects = outcome.effects;
    if (!play.inBonusRound && abortClick.contains(point)) {
        finishRecordedGame(state, GameEnding::Aborted, nowMs, effects);
        play.running = false;
        effects.push_back(StopTimer{targetTimer});
        play.aborted = true;
        effects.push_back(ShowAbortButton{play.aborted});
        effects.push_back(Wait{abortPressedMs});
        effects.push_back(ShowKeyboard{});
        showKeyGaugesWhenDue(state, effects);
    }

    if (!play.inBonusRound && play.running && pauseClick.contains(point)) {
        if (!play.paused) {
            effects.push_back(StopTimer{targetTimer});
            play.paused = true;
            state.recording.pause(nowMs);
        } else {
            // The current period: a speed chosen during the pause applies from now on.
            effects.push_back(StartTimer{targetTimer, state.settings.targetPeriod});
            play.paused = false;
            state.recording.resume(nowMs);
        }
    }

    if (exitClick.contains(point)) {
        effects.push_back(Beep{});
        append(outcome, closeGame(state, nowMs));
        return outcome;
    }
    return andThen(state, nowMs, std::move(outcome), showButtons);
}

} // namespace

Outcome click(GameState& state, QPoint point, uint32_t nowMs)
{
    const auto rest = [point](GameState& after, uint32_t now) { return pressTheOtherButtons(after, point, now); };
    if (!goClick.contains(point))
        return rest(state, nowMs);
    // Every mode that holds the keyboard ends before the new game.
    return andThen(state, nowMs, handKeyboardToGame(state, nowMs), [rest](GameState& after, uint32_t now) {
        return andThen(after, now, startGame(after, now), rest);
    });
}

Outcome closeGame(GameState& state, uint32_t nowMs)
{
    Outcome outcome;
    finishRecordedGame(state, GameEnding::ProgramEnd, nowMs, outcome.effects);
    if (state.play.running)
        outcome.effects.push_back(StopTimer{targetTimer});
    // A score already earned is not lost because the program ends while its name is typed.
    return andThen(state, nowMs, std::move(outcome), [](GameState& after, uint32_t now) {
        return andThen(after, now, confirmTypedName(after), [](GameState&, uint32_t) { return Outcome{{Quit{}}, {}}; });
    });
}

} // namespace kelvoro
