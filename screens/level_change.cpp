// The level change: counters, level figure, melody, key set and speed, fanfare, next timer.
#include "screens/game_window.h"

#include "core/deck.h"
#include "core/scoring.h"
#include "platform/services.h"
#include "platform/tone_player.h"

namespace kelvoro {

// Stops the target timer first and restarts it last, at the period set on the way. The counts
// start again from zero while the score carries on.
void GameWindow::changelevel()
{
    Timers& gameTimers = *platform().timers;
    gameTimers.stop(target_timer);
    state.play.wrongCount = 0;
    state.play.rightCount = 0;
    state.play.level = state.play.level + 1;
    state.play.shownScore = state.play.score;
    state.play.accuracy = 0;
    WriteScore(levelAnchor.x(), levelAnchor.y(), state.play.level);
    loadMelody(state.melody, state.play.level);

    if (state.settings.keySource == KeySource::PredefinedSets) {
        if (state.play.level <= last_predefined_level && state.settings.targetPeriod > speed_step) {
            fillDeckFromKeySet(state.deck, state.play.layout, state.play.level);
        } else {
            // Past the last predefined level, or once the period is down to one step, the last set
            // is dealt and the period is shortened instead.
            fillDeckFromKeySet(state.deck, state.play.layout, last_predefined_level);
            state.settings.targetPeriod = state.settings.targetPeriod - speed_step;
        }
    } else if (state.settings.keySource == KeySource::OwnSet) {
        state.settings.targetPeriod = state.settings.targetPeriod - speed_step;
        if (state.play.inBonusRound) {
            // The player's own set, not the bonus line, supplies the next level.
            putSavedDeckBack(state.deck);
            state.play.inBonusRound = false;
        }
        // Set after a saved deck has come back, so that the count matches the size of the deck now
        // in play.
        state.deck.cardsLeft = state.deck.size;
    }

    if (state.settings.soundOn)
        music_changelevel();

    // Where the period is shortened, two steps become one and the timer starts; the next change
    // leaves 0, so no timer starts and the message appears.
    if (state.settings.targetPeriod >= speed_step)
        gameTimers.start(target_timer, state.settings.targetPeriod);
    else
        platform().dialogs->messageBox(QStringLiteral("Now, you are the typing master!"), QStringLiteral("My Good!"));
}

} // namespace kelvoro
