/*
 * Carries out the effects of an outcome one after another, then runs its continuation, whose new
 * outcome goes round the same loop until one comes without a continuation. Effects with a service
 * or the window behind them have their own branch; the rest go to the painters. Some effects yield
 * an outcome themselves, such as the answer to a question or a record read from file, and that one
 * is performed in full, continuations included, before the next effect of the outer list.
 */
#include "screens/effect_runner.h"

#include "core/adaptive_practice.h"
#include "core/game_history.h"
#include "platform/canvas.h"
#include "platform/layout_memory.h"
#include "platform/pinned_key_memory.h"
#include "platform/services.h"
#include "platform/tone_output.h"
#include "platform/tone_player.h"
#include "platform/translations.h"
#include "platform/wait.h"
#include "screens/effect_painters.h"
#include "screens/game_window.h"
#include "screens/record_file.h"

#include <type_traits>

namespace kelvoro {

// Keeps references only, so the state and the window must outlive the runner.
EffectRunner::EffectRunner(GameState& state, GameWindow& window)
    : gameState(state)
    , gameWindow(window)
{
}

void EffectRunner::performOne(Canvas& dc, const Effect& effect)
{
    std::visit(
        [&](const auto& e) {
            using Kind = std::decay_t<decltype(e)>;
            // Each kind compiles only its own branch, so a branch may use members the other kinds
            // lack.
            if constexpr (std::is_same_v<Kind, PlayPhrase>)
                playPhrase(e.phrase);
            else if constexpr (std::is_same_v<Kind, StartTimer>)
                platform().timers->start(e.id, e.periodMs);
            else if constexpr (std::is_same_v<Kind, StopTimer>)
                platform().timers->stop(e.id);
            else if constexpr (std::is_same_v<Kind, Wait>)
                wait(e.ms);
            else if constexpr (std::is_same_v<Kind, PrepareSound>) {
                if (platform().tones)
                    platform().tones->prepare();
            } else if constexpr (std::is_same_v<Kind, Beep>)
                platform().dialogs->beep();
            else if constexpr (std::is_same_v<Kind, Quit>)
                platform().dialogs->quit();
            else if constexpr (std::is_same_v<Kind, ShowMessage>)
                platform().dialogs->messageBox(e.text, e.caption);
            else if constexpr (std::is_same_v<Kind, AskSpeed>)
                perform(e.answered(gameState, platform().dialogs->inputSpeed(e.caption, e.shown)));
            else if constexpr (std::is_same_v<Kind, MarkMenuItem>)
                platform().menu->check(e.command, e.on);
            else if constexpr (std::is_same_v<Kind, RememberLayout>)
                rememberLayoutChoice(e.choice);
            else if constexpr (std::is_same_v<Kind, RememberPinnedKey>)
                rememberPinnedKey(e.code);
            else if constexpr (std::is_same_v<Kind, UseLanguage>) {
                // The language is switched first because the window redraws its words in the one
                // then in force.
                useLanguage(e.language);
                gameWindow.showWordsInLanguage();
            }
            else if constexpr (std::is_same_v<Kind, RequestRepaint>)
                gameWindow.requestRepaint();
            else if constexpr (std::is_same_v<Kind, KeepFinishedGame>) {
                // Without a history the finished game is passed over here, and ReadPractice below
                // works from a fresh AdaptivePractice for its layout. With one, e.game must point
                // to a game, since it is dereferenced.
                if (platform().history)
                    platform().history->save(*e.game);
            } else if constexpr (std::is_same_v<Kind, ReadRecord>)
                perform(readRecordFile(gameState, e));
            else if constexpr (std::is_same_v<Kind, UpdateRecord>)
                perform(updateRecordFile(gameState, e));
            else if constexpr (std::is_same_v<Kind, ReadPractice>)
                perform(e.read(gameState, platform().history ? readPractice(*platform().history, e.layout)
                                                           : PracticeHistory{AdaptivePractice(e.layout), {}}));
            else
                paint(gameWindow.art(), dc, e);
        },
        effect);
}

void EffectRunner::perform(Outcome outcome)
{
    for (;;) {
        if (!outcome.effects.empty()) {
            // One canvas serves the whole batch and is gone before the continuation runs; an
            // outcome without effects makes none.
            Canvas dc = gameWindow.surface();
            for (const Effect& effect : outcome.effects)
                performOne(dc, effect);
        }
        if (!outcome.then) {
            // Watching for stops costs CPU: the clock does it only while they would count.
            platform().clock->leaveOutStops(gameState.recording.isCounting());
            return;
        }
        const Continuation then = std::move(outcome.then);
        // The clock is read after the effects: behind a Wait of 1000 ms the continuation gets a
        // tick count about 1000 later than before the wait.
        outcome = then(gameState, platform().clock->tickCount());
    }
}

} // namespace kelvoro
