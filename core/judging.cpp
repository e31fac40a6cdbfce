#include "core/judging.h"

#include "core/bonus_round.h"
#include "core/game_phrases.h"
#include "core/game_state.h"
#include "core/game_timers.h"
#include "core/geometry.h"
#include "core/key_map.h"
#include "core/level_change.h"
#include "core/scoring.h"

namespace kelvoro {

namespace {

void showAccuracy(Play& play, std::vector<Effect>& effects)
{
    play.accuracy = accuracyOf(play.rightCount, play.wrongCount, play.accuracy);
    effects.push_back(ShowAccuracy{play.accuracy});
}

// The last steps of every judged keystroke, after a level change if it brought one.
Outcome finishKeystroke(GameState& state, int index)
{
    Play& play = state.play;
    Outcome outcome{{ShowFigure{scoreAnchor, play.score}}, {}};
    if (index >= 0)
        play.lastTyped = static_cast<int16_t>(index);
    if (play.typedRight) {
        play.timeGauge = static_cast<int16_t>(play.timeGauge + 1);
        play.typedRight = false;
    }
    return outcome;
}

bool levelDone(const GameState& state)
{
    return state.play.rightCount >= rightsPerCard * state.deck.size && state.play.accuracy >= levelDoneAccuracy;
}

} // namespace

Outcome judgeKeystroke(GameState& state, uint16_t code, uint32_t nowMs)
{
    Play& play = state.play;
    if (play.over || !play.running || play.paused)
        return {};
    Outcome outcome;
    std::vector<Effect>& effects = outcome.effects;

    // Codes without a key on the picture (Enter, Backspace, accented letters) get index -1: they
    // are judged wrong but draw no sprite, and the next keystroke erases the last sprite drawn.
    const int index = keyIndex(code);
    if (hasKey(play.lastTyped))
        effects.push_back(RestoreBackground{QRect(keySpriteCorner(play.layout, play.lastTyped), keySpriteSize)});

    if (index >= 0 && index == play.target && play.targetOpen) {
        effects.push_back(ShowKeySprite{KeySprite::Right, keySpriteCorner(play.layout, index)});
        effects.push_back(RestoreBackground{earPatch});
        play.score += pointsPerKey;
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
            const Continuation rest = [index](GameState& after, uint32_t) { return finishKeystroke(after, index); };
            if (play.accuracy < bonusAccuracy) {
                append(outcome, advanceLevel(state));
                return andThen(state, nowMs, std::move(outcome), rest);
            }
            append(outcome, startBonusRound(state, nowMs));
            return andThen(state, nowMs, std::move(outcome), rest);
        }
    } else {
        if (index >= 0)
            effects.push_back(ShowKeySprite{KeySprite::Wrong, keySpriteCorner(play.layout, index)});
        effects.push_back(ShowEarDown{});
        play.score -= pointsPerKey;
        play.wrongCount = static_cast<int16_t>(play.wrongCount + 1);
        state.recording.countWrong();
        if (state.settings.soundOn)
            effects.push_back(PlayPhrase{wrongKeyPhrase()});
        showAccuracy(play, effects);
    }

    append(outcome, finishKeystroke(state, index));
    return outcome;
}

} // namespace kelvoro
