/*
 * Turns GO into a list of effects: it closes the previous game's record, resets play, settles
 * language and layout, then queues the countdown and the target timer. State changes happen at
 * once, while the screen and sound follow as the effects are performed. Recording starts in the
 * continuation, after them.
 */
#include "core/game_start.h"

#include "core/game_ending.h"
#include "core/game_phrases.h"
#include "core/game_state.h"
#include "core/game_timers.h"
#include "core/geometry.h"
#include "core/layout_choice.h"

namespace kelvoro {

namespace {

constexpr int lampCount = 3;
constexpr int16_t lampMs = 1000;
constexpr Tone lampBeep[lampCount] = {{38, 8}, {38, 8}, {50, 4}};

void countDown(const GameState& state, std::vector<Effect>& effects)
{
    effects.push_back(ShowCountdownPanel{});
    if (state.settings.soundOn)
        effects.push_back(PrepareSound{});
    // Each lamp turns green after its own wait, so the three take at least 3000 ms.
    for (int i = 0; i < lampCount; ++i) {
        effects.push_back(Wait{lampMs});
        effects.push_back(LightLamp{i});
        if (state.settings.soundOn)
            effects.push_back(PlayPhrase{notePhrase(lampBeep[i].note, lampBeep[i].length)});
    }
    // Draws the keyboard picture again now that the countdown panel has served.
    effects.push_back(ShowKeyboard{});
    effects.push_back(ShowButtons{state.play.running, state.play.paused});
}

} // namespace

Outcome startGame(GameState& state, uint32_t nowMs)
{
    Play& play = state.play;
    Settings& settings = state.settings;
    Outcome outcome;
    std::vector<Effect>& effects = outcome.effects;
    // Has to come before the resets below, because it records the old score and level.
    finishRecordedGame(state, GameEnding::NewGame, nowMs, effects);
    play.running = true;
    play.aborted = false;
    play.paused = false;
    play.over = false;
    // Whatever the last game lowered, and however it ended, this one starts at the chosen speed.
    settings.targetPeriod = settings.chosenPeriod;
    if (settings.languageAtNextGo) {
        effects.push_back(UseLanguage{*settings.languageAtNextGo});
        settings.languageAtNextGo.reset();
    }

    // The desktop's layout is asked again: a switch since the last game counts from this one.
    append(outcome, putChoiceInForce(state));
    // Follows the layout choice, so the picture is drawn with the layout then in force.
    effects.push_back(ShowKeyboard{});
    effects.push_back(ShowButtons{play.running, play.paused});

    play.wrongCount = 0;
    play.rightCount = 0;
    play.timeGauge = 6;
    play.score = 0;
    play.colourPhase = 1;
    play.shownScore = 0;
    play.level = settings.startLevel;
    // Needs the level set just above, which picks the melody.
    loadMelody(state.melody, play.level);
    fillDeckForGameStart(state);

    countDown(state, effects);
    effects.push_back(ShowFigure{levelAnchor, settings.startLevel});
    // Queued behind the countdown's waits, so no target tick can come before the lamps are done.
    effects.push_back(StartTimer{targetTimer, settings.targetPeriod});
    // The game's time counts from the end of the countdown.
    outcome.then = [](GameState& after, uint32_t now) {
        // Read from the state passed in, since this runs after startGame has returned and its
        // local references are gone.
        const LayoutInForce& layout = after.play.layout;
        after.recording.start(QString::fromStdString(layout.name().text()), layout.shape, after.settings.targetPeriod,
                              after.settings.startLevel, now);
        return Outcome{};
    };
    return outcome;
}

} // namespace kelvoro
