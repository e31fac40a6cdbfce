/*
 * Ends the list and the own key set entry by feeding them the Enter key they already handle, so a
 * command takes the same path as the player; the bonus round is abandoned through its own effect.
 */
#include "screens/mode_handover.h"

#include "core/bonus_round.h"
#include "core/game_state.h"
#include "core/own_key_set.h"
#include "platform/services.h"
#include "screens/effect_runner.h"
#include "screens/game_window.h"

namespace kelvoro {

namespace {
constexpr uint16_t enterKey = 13;
} // namespace

GameEndWatch::GameEndWatch(const GameState& watched)
    : state(watched), wasOver(watched.play.over)
{
}

bool GameEndWatch::gameEndedBehindTheBox() const
{
    // A game already over when the watch was made does not count.
    return !wasOver && state.play.over;
}

void confirmTypedName(GameWindow& window)
{
    if (window.state.play.keyReceiver == KeyReceiver::HighScoreList && window.state.play.awaitingName)
        window.typeInHighScores(enterKey);
}

void leaveHighScoreList(GameWindow& window)
{
    // The first Enter only confirms a name and leaves the list showing; the second, below, returns
    // to the game screen.
    confirmTypedName(window);
    if (window.state.play.keyReceiver == KeyReceiver::HighScoreList)
        window.typeInHighScores(enterKey);
}

void handKeyboardToGame(GameWindow& window)
{
    leaveHighScoreList(window);
    if (window.state.play.keyReceiver == KeyReceiver::OwnKeySetEntry)
        perform(window, typeOwnKey(window.state, enterKey));
    perform(window, abandonBonusRound(window.state));
}

} // namespace kelvoro
