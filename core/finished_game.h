// One game as the history keeps it: filled in memory while the game runs, written when it ends.
#pragma once

#include "core/keyboard_shape.h"

#include <QString>
#include <array>
#include <cstdint>

namespace kelvoro {

inline constexpr int historyFirstCode = 32; // the history counts the printable characters,
inline constexpr int historyCodeCount = 95; // codes 32..126

enum class GameEnding { GameOver, Aborted, NewGame, KeySetChanged, ProgramEnd };

struct CharacterTally {
    uint32_t right = 0;
    uint32_t wrong = 0;
};

struct FinishedGame {
    int64_t endedAt = 0;    // seconds since 1970-01-01 UTC; 0 until the history keeps the game
    QString layout;         // the keyboard layout the game was played on, as xkb-data names it: "de", "fr(bepo)"
    KeyboardShape shape = KeyboardShape::Ansi;
    int speed = 0;          // milliseconds between targets when the game started
    int startLevel = 0;
    int lastLevel = 0;
    int32_t score = 0;
    int64_t durationMs = 0; // from the first target's timer start to the end, pauses left out
    GameEnding ending = GameEnding::GameOver;

    uint32_t rightKeystrokes = 0;
    uint32_t wrongKeystrokes = 0;
    // By character code - historyFirstCode. A wrong keystroke counts against the target on
    // the screen, the character the player failed to type, not against the key that was hit.
    std::array<CharacterTally, historyCodeCount> perCharacter{};

    // Both are a few increments and touch nothing else: cheap enough for the keystroke handler.
    // A code outside 32..126 (no target shown yet) counts only in the totals.
    void countRight(int targetCode);
    void countWrong(int targetCode);

    bool hasKeystrokes() const { return rightKeystrokes + wrongKeystrokes > 0; }
    int accuracyPercent() const; // whole percent of right keystrokes, 0 without keystrokes
};

const char* endingName(GameEnding ending);

} // namespace kelvoro
