/*
 * Follows one game from start to finish, pairing each target with its keystrokes and keeping
 * paused time apart. A target is open from showTarget until its first right keystroke, and its
 * outcome is counted once.
 */
#include "core/game_recorder.h"

namespace kelvoro {

void GameRecorder::start(const QString& layout, KeyboardShape shape, int speed, int startLevel, uint32_t now)
{
    game = FinishedGame{};
    game.layout = layout;
    game.shape = shape;
    game.speed = speed;
    game.startLevel = startLevel;
    recording = true;
    shownTarget = -1;
    targetOpen = false;
    startedAt = now;
    pausedAt.reset();
    pausedMs = 0;
}

void GameRecorder::showTarget(int code, std::optional<uint32_t> now)
{
    // Must run before shownTarget changes, or the miss would go to the new character.
    if (recording && targetOpen)
        game.countTarget(shownTarget, true);
    shownTarget = code;
    targetOpen = recording;
    targetFumbled = false;
    targetShownAt = now;
    pausedMsAtTarget = pausedMs;
}

void GameRecorder::countRight(std::optional<uint32_t> now)
{
    if (!recording)
        return;
    game.countRight(shownTarget);
    // A further right keystroke on the same target counts as a keystroke but not as another
    // target.
    if (!targetOpen)
        return;
    targetOpen = false;
    game.countTarget(shownTarget, targetFumbled);
    // Shown at 1000, paused from 1500 to 2500 and hit at 2700, a target took 2700 - 1000 - 1000 =
    // 700 ms.
    if (now && targetShownAt)
        game.countReaction(shownTarget, *now - *targetShownAt - (pausedMs - pausedMsAtTarget));
}

void GameRecorder::countWrong()
{
    if (!recording)
        return;
    game.countWrong(shownTarget);
    targetFumbled = targetFumbled || targetOpen;
}

void GameRecorder::pause(uint32_t now)
{
    if (recording && !pausedAt)
        pausedAt = now;
}

void GameRecorder::resume(uint32_t now)
{
    if (recording && pausedAt) {
        pausedMs += now - *pausedAt;
        pausedAt.reset();
    }
}

std::optional<FinishedGame> GameRecorder::finish(GameEnding ending, int32_t score, int lastLevel, uint32_t now)
{
    if (!recording)
        return std::nullopt;
    // Closes a pause still open, so that its time is left out of the duration too.
    resume(now);
    recording = false;
    targetOpen = false; // the target on the screen was cut short, not missed
    if (!game.hasKeystrokes())
        return std::nullopt;
    game.ending = ending;
    game.score = score;
    game.lastLevel = lastLevel;
    game.durationMs = int64_t(now - startedAt) - pausedMs; // unsigned differences survive the tick count's wrap
    return game;
}

} // namespace kelvoro
