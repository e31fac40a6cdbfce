#include "core/key_skill.h"

#include <algorithm>
#include <cmath>

namespace kelvoro {

namespace {
// Folding a game's n samples of one mean in at once weighs them exactly as n samples of that
// mean folded in one by one: the older figures keep 0.5^(n / half-life) of their weight.
void fold(double& sum, double& weight, uint64_t samples, double mean)
{
    if (samples == 0)
        return;
    const double kept = std::exp2(-double(samples) / skillHalfLifeTargets);
    sum = sum * kept + (1 - kept) * mean;
    weight = weight * kept + (1 - kept);
}
} // namespace

void KeySkill::addGame(const CharacterTally& tally)
{
    if (tally.timedHits > 0)
        fold(reactionSum, reactionWeight, tally.timedHits, double(tally.reactionMsTotal) / tally.timedHits);
    if (tally.targets > 0)
        fold(failedSum, targetWeight, tally.targets, double(std::min(tally.targetsFailed, tally.targets)) / tally.targets);
}

double KeySkill::reactionMs() const
{
    return reactionWeight > 0 ? reactionSum / reactionWeight : 0;
}

double KeySkill::failedShare() const
{
    return targetWeight > 0 ? failedSum / targetWeight : 0;
}

double KeySkill::confidence(int periodMs) const
{
    if (reactionWeight <= 0 || periodMs <= 0)
        return 0;
    // A keystroke in the same millisecond as its target is as fast as a clock can tell.
    const double reaction = std::max(reactionMs(), 1.0);
    return fastEnoughShare * periodMs / reaction * (1 - failedShare());
}

} // namespace kelvoro
