#include "core/adaptive_draw.h"

#include "core/random.h"

#include <algorithm>

namespace kelvoro {

namespace {
// A key not measured yet comes often, so that it is measured soon, but not so often that the
// keys around it vanish from the game in which it joins.
constexpr double unmeasuredConfidence = 0.5;

double confidenceOf(const KeySkill& skill, int periodMs)
{
    return skill.isMeasured() ? skill.confidence(periodMs) : unmeasuredConfidence;
}

// A key's pull toward the targets falls with the square of its confidence, so that one weak key
// among thirty still stands out; the bounds keep a key that always fails from taking everything
// and a very confident one from vanishing.
double weightOf(double confidence)
{
    const double bounded = std::clamp(confidence, 0.25, 4.0);
    return 1 / (bounded * bounded);
}

// Fewer than three keys cannot keep to the cap.
double shareCap(std::size_t keys)
{
    return std::max(focusShareCap, 1.0 / double(keys));
}

// Shares in proportion to the weights, except that a key above the cap is held at it and the
// rest shared again among the others; `fixed` shares are set already and take no part.
std::vector<double> cappedShares(const std::vector<double>& weights, std::vector<bool> fixed, std::vector<double> shares)
{
    const double cap = shareCap(weights.size());
    for (;;) {
        double left = 1;
        double freeWeight = 0;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (fixed[i])
                left -= shares[i];
            else
                freeWeight += weights[i];
        }
        std::size_t heaviest = weights.size();
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (fixed[i])
                continue;
            shares[i] = freeWeight > 0 ? left * weights[i] / freeWeight : 0;
            if (shares[i] > cap && (heaviest == weights.size() || weights[i] > weights[heaviest]))
                heaviest = i;
        }
        if (heaviest == weights.size())
            return shares;
        fixed[heaviest] = true;
        shares[heaviest] = cap;
    }
}
} // namespace

AdaptiveDraw::AdaptiveDraw(const AdaptivePractice& practice, int periodMs, std::optional<int> pinnedCode)
{
    const std::span<const int> inPlay = practice.keysInPlay();
    codes.assign(inPlay.begin(), inPlay.end());
    const bool pinned = pinnedCode && *pinnedCode >= historyFirstCode && *pinnedCode < historyFirstCode + historyCodeCount;
    if (pinned && !practice.isInPlay(*pinnedCode))
        codes.push_back(*pinnedCode);

    std::vector<double> weights;
    std::vector<bool> fixed(codes.size(), false);
    shares.assign(codes.size(), 0);
    double lowest = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const double confidence = confidenceOf(practice.skill(codes[i]), periodMs);
        weights.push_back(weightOf(confidence));
        if (i == 0 || confidence < lowest) {
            lowest = confidence;
            focusCode = codes[i];
        }
        if (pinned && codes[i] == *pinnedCode) {
            fixed[i] = true;
            shares[i] = shareCap(codes.size());
        }
    }
    if (pinned)
        focusCode = *pinnedCode;
    shares = cappedShares(weights, std::move(fixed), std::move(shares));
    drawnCounts.assign(codes.size(), 0);
}

char32_t AdaptiveDraw::draw(Random& random)
{
    // A third of the targets after this one, rounded up. With three keys or more some key is
    // always below it: they cannot all have had that many of the targets before this one.
    const int limit = (drawnTotal + 3) / 3;
    const auto mayCome = [&](std::size_t i) { return drawnCounts[i] < limit || codes.size() < 3; };
    double open = 0;
    std::size_t last = 0;
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (mayCome(i)) {
            open += shares[i];
            last = i;
        }
    // The middle of the random value's slot, scaled to the shares of the keys that may come; the
    // last of them takes whatever rounding leaves over.
    double at = (random.next15() + 0.5) / 32768.0 * open;
    std::size_t chosen = last;
    for (std::size_t i = 0; i < last; ++i) {
        if (!mayCome(i))
            continue;
        at -= shares[i];
        if (at < 0) {
            chosen = i;
            break;
        }
    }
    ++drawnCounts[chosen];
    ++drawnTotal;
    return char32_t(codes[chosen]);
}

double AdaptiveDraw::shareOf(int code) const
{
    const auto at = std::find(codes.begin(), codes.end(), code);
    return at == codes.end() ? 0 : shares[at - codes.begin()];
}

} // namespace kelvoro
