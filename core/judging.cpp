/*
 * Turns one typed character into changes of the game state and a list of effects for the screen,
 * sound and timers. A keystroke is first matched against the open target, then the score, counts
 * and accuracy move, and the closing steps show the score and remember the key. When a right
 * keystroke completes the level, those closing steps are handed on as a continuation, to follow
 * the level change or the bonus round.
 */
#include "core/judging.h"

#include "core/bonus_round.h"
#include "core/game_phrases.h"
#include "core/game_state.h"
#include "core/game_timers.h"
#include "core/geometry.h"
#include "core/layout_in_force.h"
#include "core/level_change.h"
#include "core/scoring.h"

namespace kelvoro {

namespace {

// Call this after the counts have changed and before levelDone, which reads the accuracy stored
// here.
void showAccuracy(Play& play, std::vector<Effect>& effects)
{
    play.accuracy = accuracyOf(play.rightCount, play.wrongCount, play.accuracy);
    effects.push_back(ShowAccuracy{play.accuracy});
}

// The last steps of every judged keystroke, after a level change if it brought one.
Outcome finishKeystroke(GameState& state, char32_t typedWithKey)
{
    Play& play = state.play;
    Outcome outcome{{ShowFigure{scoreAnchor, play.score}}, {}};
    // Zero stands for a character without a key. lastTyped then keeps its old value, and the next
    // keystroke restores that same patch once more.
    if (typedWithKey != 0)
        play.lastTyped = typedWithKey;
    if (play.typedRight) {
        play.timeGauge = static_cast<int16_t>(play.timeGauge + 1);
        play.typedRight = false;
    }
    return outcome;
}

// Both conditions must hold: enough right keystrokes for the deck's size, and the accuracy. A
// player below the accuracy plays on past the count until it has risen far enough.
bool levelDone(const GameState& state)
{
    return state.play.rightCount >= rightsPerCard * state.deck.size && state.play.accuracy >= levelDoneAccuracy;
}

} // namespace

Outcome judgeKeystroke(GameState& state, char32_t character, uint32_t nowMs)
{
    Play& play = state.play;
    if (play.over || !play.running || play.paused)
        return {};
    Outcome outcome;
    std::vector<Effect>& effects = outcome.effects;

    // Characters without a key on the keyboard in force (Enter, Backspace, a letter of another
    // layout) are judged wrong but draw no sprite, and the next keystroke erases the last sprite drawn.
    const std::optional<QPoint> corner = keySpriteCorner(play.layout, character);
    const char32_t typedWithKey = corner ? character : 0;
    if (const std::optional<QPoint> last = keySpriteCorner(play.layout, play.lastTyped))
        effects.push_back(RestoreBackground{QRect(*last, keySpriteSize)});

    // The target must still be open. A right keystroke closes it, so pressing the same key again
    // before another target opens is judged wrong and costs points.
    if (corner && character == play.target && play.targetOpen) {
        effects.push_back(ShowKeySprite{KeySprite::Right, *corner});
        effects.push_back(RestoreBackground{earPatch});
        play.score += pointsPerKey;
        // The phrase index is taken before rightCount grows, so the first right keystroke plays
        // phrase 0, and the remainder starts the melody over when it runs out.
        if (state.settings.soundOn)
            if (const std::optional<Phrase> phrase =
                    rightKeyPhrase(state.melody, static_cast<int16_t>(play.rightCount % melodyLengths[melodyOf(play.level)])))
                effects.push_back(PlayPhrase{*phrase});
        play.rightCount = static_cast<int16_t>(play.rightCount + 1);
        state.recording.countRight(nowMs);
        play.typedRight = true;
        play.targetOpen = false;
        showAccuracy(play, effects);
        if (levelDone(state)) {
            effects.push_back(StopTimer{targetTimer});
            // Captures the character by value and takes the state as a parameter, so it holds no
            // reference to this call's locals.
            const Continuation rest = [typedWithKey](GameState& after, uint32_t) {
                return finishKeystroke(after, typedWithKey);
            };
            // Accuracy below bonusAccuracy goes straight to the next level; reaching it exactly is
            // enough for the bonus round.
            if (play.accuracy < bonusAccuracy) {
                append(outcome, advanceLevel(state));
                return andThen(state, nowMs, std::move(outcome), rest);
            }
            append(outcome, startBonusRound(state, nowMs));
            return andThen(state, nowMs, std::move(outcome), rest);
        }
    } else {
        if (corner)
            effects.push_back(ShowKeySprite{KeySprite::Wrong, *corner});
        effects.push_back(ShowEarDown{});
        play.score -= pointsPerKey;
        play.wrongCount = static_cast<int16_t>(play.wrongCount + 1);
        state.recording.countWrong();
        if (state.settings.soundOn)
            effects.push_back(PlayPhrase{wrongKeyPhrase()});
        showAccuracy(play, effects);
    }

    append(outcome, finishKeystroke(state, typedWithKey));
    return outcome;
}

} // namespace kelvoro
