// What the Statistics window shows, as read from the history.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace kelvoro {

inline constexpr int chartedGames = 100;    // the chart shows this many of the latest games
inline constexpr int errorRateGames = 20;  // error rates are taken over this many of the latest games
inline constexpr int namedWeakKeys = 5;    // named under the keyboard picture
inline constexpr int practisedWeakKeys = 7; // become the player's own key set

struct GamePoint {
    int64_t endedAt = 0; // seconds since 1970-01-01 UTC
    int32_t score = 0;
    double accuracy = 0;       // percent of right keystrokes
    double charsPerMinute = 0; // right keystrokes per minute of play
};

struct CharacterErrors {
    int code = 0;
    int64_t right = 0;
    int64_t wrong = 0;
    double errorRate() const { return right + wrong == 0 ? 0.0 : double(wrong) / double(right + wrong); }
};

struct HistoryStatistics {
    int64_t gamesRecorded = 0;
    std::vector<GamePoint> recentGames;          // the latest chartedGames, oldest first
    std::vector<CharacterErrors> recentErrors;   // over the latest errorRateGames, by code; only characters that were targets
    QString problem;                             // why the history could not be read; empty when it could
};

// The characters with at least one wrong keystroke, highest error rate first; between equal
// rates the one missed more often first, then the lower code. At most `count` of them.
std::vector<int> weakestCharacters(const std::vector<CharacterErrors>& errors, int count);

} // namespace kelvoro
