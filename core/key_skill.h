// How well the player types one key: its reaction time and its share of failed targets, each
// smoothed over the key's recent targets, and the confidence they give at a speed.
#pragma once

#include "core/finished_game.h"

namespace kelvoro {

// A target's weight in a key's figures halves with every this many newer targets of that key,
// so a key's old games fade once the player has typed it a few games more.
inline constexpr double skillHalfLifeTargets = 20;

// A key is typed fast enough when its reaction time is at most this share of the period between
// targets: well within the time the target stays.
inline constexpr double fastEnoughShare = 0.5;

class KeySkill {
public:
    // Folds one game's targets of this key in, after the games already folded.
    void addGame(const CharacterTally& tally);

    bool isMeasured() const { return targetWeight > 0; }
    double reactionMs() const;   // the smoothed time from a target's appearance to its right keystroke; 0 unknown
    double failedShare() const;  // the smoothed share of targets missed or typed wrong, 0..1

    // The reaction time the speed asks for against the player's, lowered by the failed share:
    // 1 is fast enough and never failing. A key without a timed right keystroke has 0.
    double confidence(int periodMs) const;

private:
    // Weighted sums in which each target counts by its age: the figure is sum / weight.
    double reactionSum = 0;
    double reactionWeight = 0;
    double failedSum = 0;
    double targetWeight = 0;
};

} // namespace kelvoro
