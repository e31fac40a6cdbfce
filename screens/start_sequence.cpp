#include "screens/start_sequence.h"

#include "core/adaptive_play.h"
#include "core/game_start_up.h"
#include "core/layout_choice.h"
#include "core/geometry.h"
#include "core/record_keeping.h"
#include "platform/freed_memory.h"
#include "platform/layout_memory.h"
#include "platform/layout_source.h"
#include "platform/pinned_key_memory.h"
#include "platform/services.h"
#include "platform/wait.h"
#include "screens/effect_runner.h"
#include "screens/game_window.h"
#include "screens/paint.h"

#include <QMainWindow>
#include <QMenuBar>
#include <algorithm>
#include <utility>

namespace kelvoro {

namespace {
constexpr int titleTime = 3000; // ms
} // namespace

StartSequence::StartSequence(EffectRunner& effectRunner, GameWindow& gameWindow)
    : runner(effectRunner)
    , window(gameWindow)
{
}

void StartSequence::setUp()
{
    window.holdRepaints(true);
    window.holdTitle(true);

    if (auto* frame = qobject_cast<QMainWindow*>(window.window()))
        frame->menuBar()->update();
    window.requestRepaint();

    runner.decide([](GameState& state, uint32_t) { return loadRecord(state); });
    // Unless a message box has already shown the window, its first frame carries the title: the
    // display then needs no second frame before the title is seen, which on a busy X server
    // costs a round trip of up to a tenth of a second.
    if (std::optional<Canvas> unseen = window.firstFrame()) {
        unseen->drawPicture(titleArea.x(), titleArea.y(), *window.art().title);
        titleInFirstFrame = true;
    }
    window.holdRepaints(false);
}

// The title's frame needs only the title and the menus' names; what the window's owner added
// (the menus' items), the keyboard's layout, the sprites, fonts and background are made while the
// title is up, or at once when the player acts first.
void StartSequence::finish()
{
    if (finished)
        return;
    finished = true;
    for (const std::function<void()>& work : std::exchange(rest, {}))
        work();
    runner.decide([](GameState& state, uint32_t) {
        return startOnLayout(state, layoutChoiceForThisRun(), systemLayoutFor);
    });
    runner.decide([](GameState& state, uint32_t) { return restorePinnedKey(state, rememberedPinnedKey()); });
    window.loadArt();
    // Reading the desktop's keymap and the system's list of layouts frees a few megabytes in the
    // middle of the heap, which the C library would otherwise keep for good.
    returnFreedMemory();
}

void StartSequence::addToRest(std::function<void()> work)
{
    if (finished)
        return work();
    rest.push_back(std::move(work));
}

int StartSequence::titleTimeLeft() const
{
    const uint32_t shownFor = platform().clock->tickCount() - *titleShownAt;
    return titleTime - static_cast<int>(std::min<uint32_t>(shownFor, titleTime));
}

void StartSequence::showTitleOnce(Canvas& dc)
{
    // The about screen loads and releases the title too, and may come first.
    if (!window.art().title)
        window.holdTitle(true);
    dc.drawPicture(titleArea.x(), titleArea.y(), *window.art().title);
    if (!titleShownAt)
        titleShownAt = titleInFirstFrame && window.firstShownAt() ? *window.firstShownAt() : platform().clock->tickCount();
    // What the game needs beyond the title loads inside the title's time, not before its frame.
    finish();
    wait(static_cast<int16_t>(titleTimeLeft()));
    runner.decide([](GameState& state, uint32_t) { return endTitle(state); });
    window.holdTitle(false);

    window.cutLiveSprites();
}

void StartSequence::paintScreen(Canvas& dc)
{
    if (runner.state().play.titlePending)
        showTitleOnce(dc);
    drawGameScreen(window.art(), dc, runner.state());
}

} // namespace kelvoro
