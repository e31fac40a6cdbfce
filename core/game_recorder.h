// The record of the game in progress: started when the targets start coming, counted at every
// judged keystroke, handed over once when the game ends, however it ends.
#pragma once

#include "core/finished_game.h"

#include <cstdint>
#include <optional>

namespace kelvoro {

class GameRecorder {
public:
    // A game's first target timer starts; `now` is the tick count in milliseconds.
    void start(const QString& layout, KeyboardShape shape, int speed, int startLevel, uint32_t now);
    bool isRecording() const { return recording; }
    // Whether the game's duration is being counted: recording and not paused.
    bool isCounting() const { return recording && !pausedAt; }

    // Only while recording; each is a store or a few increments, cheap enough for the tick and
    // the keystroke handlers. A keystroke counts against the target on the screen, the one the
    // player was asked for; before the game's first target it counts only in the totals.
    // A new target ends the one before it: missed, unless it was typed right. Given the tick
    // count at the target's appearance and at its right keystroke, the time between them, less
    // the pauses, is the target's reaction time; without them only the outcome is kept.
    void showTarget(int code, std::optional<uint32_t> now = std::nullopt);
    void countRight(std::optional<uint32_t> now = std::nullopt);
    void countWrong();

    // Time spent paused is left out of the game's duration.
    void pause(uint32_t now);
    void resume(uint32_t now);

    // Ends the game in progress. Returns its record when it saw at least one keystroke;
    // a second call, or one with no game in progress, returns nothing.
    // Its time of day is left for the history to stamp when it keeps the game.
    std::optional<FinishedGame> finish(GameEnding ending, int32_t score, int lastLevel, uint32_t now);

private:
    FinishedGame game;
    bool recording = false;
    int shownTarget = -1;
    bool targetOpen = false;    // the shown target has not been typed right yet
    bool targetFumbled = false; // a wrong keystroke came while it was open
    std::optional<uint32_t> targetShownAt;
    uint32_t pausedMsAtTarget = 0;
    uint32_t startedAt = 0;
    std::optional<uint32_t> pausedAt;
    uint32_t pausedMs = 0;
};

} // namespace kelvoro
