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
    uint32_t right = 0; // keystrokes counted against this character
    uint32_t wrong = 0;
    // Targets of this character that ran their course: typed right, or replaced by the next
    // target unanswered. The one on the screen when the game ends is cut short and not counted.
    uint32_t targets = 0;
    uint32_t targetsFailed = 0;  // of those, missed or typed wrong before the right keystroke
    uint32_t timedHits = 0;      // right keystrokes whose time from the target's appearance is known
    uint64_t reactionMsTotal = 0; // those times, summed

    bool isEmpty() const { return right == 0 && wrong == 0 && targets == 0; }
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

    // Each is a few increments and touches nothing else: cheap enough for the keystroke handler.
    // A code outside 32..126 (no target shown yet) counts only in the totals, or nowhere.
    void countRight(int targetCode);
    void countWrong(int targetCode);
    void countTarget(int targetCode, bool failed); // a target of this character ran its course
    void countReaction(int targetCode, uint32_t reactionMs);

    bool hasKeystrokes() const { return rightKeystrokes + wrongKeystrokes > 0; }
    int accuracyPercent() const; // whole percent of right keystrokes, 0 without keystrokes
};

const char* endingName(GameEnding ending);

} // namespace kelvoro
