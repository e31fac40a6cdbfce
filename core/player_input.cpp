/*
 * Routes each event to one rule and returns that rule's Outcome unchanged. The state's key
 * receiver picks who gets a character, so the same key may be judged against a target or join a
 * key set; for a tick the timer id alone decides.
 */
#include "core/player_input.h"

#include "core/bonus_round.h"
#include "core/game_state.h"
#include "core/game_timers.h"
#include "core/high_scores.h"
#include "core/judging.h"
#include "core/own_key_set.h"
#include "core/target_tick.h"

namespace kelvoro {

Outcome typeKey(GameState& state, char32_t key, uint32_t nowMs, const std::function<bool(char32_t)>& draws)
{
    switch (state.play.keyReceiver) {
    case KeyReceiver::Game: return judgeKeystroke(state, key, nowMs);
    case KeyReceiver::OwnKeySetEntry: return typeOwnKey(state, key);
    case KeyReceiver::BonusRound: return typeBonusKey(state, key, nowMs);
    case KeyReceiver::HighScoreList: return typeInHighScores(state, key, draws);
    }
    // Reached when keyReceiver matches no case; the key then has no effect.
    return {};
}

Outcome tick(GameState& state, uint16_t timerId, uint32_t nowMs)
{
    switch (timerId) {
    case targetTimer: return tickTarget(state, nowMs);
    case bonusTimer: return tickBonusClock(state, nowMs);
    case blinkTimer: return blinkNameCursor(state);
    default: return {};
    }
}

} // namespace kelvoro
