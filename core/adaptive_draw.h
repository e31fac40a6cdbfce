// The targets of an adaptive game: drawn from the keys in play, the less confident more often,
// no key more than a third of the targets, a key the player pinned as the focus at that third.
// One is made at a game's start and draws all its targets.
#pragma once

#include "core/adaptive_practice.h"

#include <optional>
#include <vector>

namespace kelvoro {

class Random;

// No key takes over a game: none is more than this share of the targets.
inline constexpr double focusShareCap = 1.0 / 3.0;

class AdaptiveDraw {
public:
    // The chances for a game at `periodMs` between targets. A pinned key (a code 32..126) is the
    // focus and has the capped share, in play or not yet; without one the focus is the least
    // confident key in play, the one given first among equals, a key not measured yet counting
    // as half confident.
    AdaptiveDraw(const AdaptivePractice& practice, int periodMs, std::optional<int> pinnedCode = std::nullopt);

    // The next target's character; one value of the random source.
    // A key that has had a third of the targets drawn so far (rounded up) sits out until the
    // others catch up, so that chance never gives one key more than that.
    char32_t draw(Random& random);

    int focus() const { return focusCode; }
    const std::vector<int>& keys() const { return codes; } // the keys drawn, the focus among them
    double shareOf(int code) const;                        // of the targets, 0 for a key not drawn

private:
    std::vector<int> codes;
    std::vector<double> shares;
    std::vector<int> drawnCounts;   // by key, in this game
    int drawnTotal = 0;
    int focusCode = 0;
};

} // namespace kelvoro
