/*
 * Measures samples in single passes without changing them: the loud stretch by threshold, the
 * pitch by timing zero crossings, and the pitch error on a logarithmic scale.
 */
#include "tests/support/pcm_measure.h"

#include <cmath>
#include <cstdlib>

namespace kelvoro::testing {

std::optional<Loud> findLoud(std::span<const int16_t> pcm, int threshold)
{
    std::optional<Loud> loud;
    for (size_t i = 0; i < pcm.size(); ++i) {
        if (std::abs(pcm[i]) <= threshold)
            continue;
        if (!loud)
            loud = Loud{i, i + 1};
        loud->end = i + 1;
    }
    return loud;
}

double zeroCrossingHz(std::span<const int16_t> pcm, int rate)
{
    double first = -1.0, last = -1.0;
    int crossings = 0;
    for (size_t i = 1; i < pcm.size(); ++i) {
        // Reaching exactly 0 from below counts as the crossing.
        if (pcm[i - 1] >= 0 || pcm[i] < 0)
            continue;
        // From -100 to 300 the crossing lies 100 / 400 = 0.25 past the earlier sample.
        const double at = static_cast<double>(i - 1) + static_cast<double>(-pcm[i - 1]) / (pcm[i] - pcm[i - 1]);
        if (crossings == 0)
            first = at;
        last = at;
        ++crossings;
    }
    if (crossings < 2)
        return 0.0;
    // n crossings enclose n - 1 periods.
    return (crossings - 1) * static_cast<double>(rate) / (last - first);
}

double centsOff(double hz, double expectedHz)
{
    return 1200.0 * std::log2(hz / expectedHz);
}

} // namespace kelvoro::testing
