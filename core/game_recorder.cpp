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
    startedAt = now;
    pausedAt.reset();
    pausedMs = 0;
}

void GameRecorder::showTarget(int code)
{
    shownTarget = code;
}

void GameRecorder::countRight()
{
    if (recording)
        game.countRight(shownTarget);
}

void GameRecorder::countWrong()
{
    if (recording)
        game.countWrong(shownTarget);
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
    resume(now);
    recording = false;
    if (!game.hasKeystrokes())
        return std::nullopt;
    game.ending = ending;
    game.score = score;
    game.lastLevel = lastLevel;
    game.durationMs = int64_t(now - startedAt) - pausedMs; // unsigned differences survive the tick count's wrap
    return game;
}

} // namespace kelvoro
