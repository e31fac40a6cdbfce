/*
 * Finds samples by a linear search on accent and tones, and drops the oldest entry at capacity.
 * keep doesn't look for duplicates, so find comes first.
 */
#include "platform/phrase_sounds.h"

#include <algorithm>

namespace kelvoro {

namespace {

bool same(const Phrase& a, const Phrase& b)
{
    return a.accent == b.accent && a.tones == b.tones;
}

} // namespace

const std::vector<int16_t>* PhraseSounds::find(const Phrase& phrase) const
{
    const auto found = std::ranges::find_if(kept, [&](const auto& entry) { return same(entry.first, phrase); });
    return found == kept.end() ? nullptr : &found->second;
}

const std::vector<int16_t>& PhraseSounds::keep(const Phrase& phrase, std::vector<int16_t> pcm)
{
    // Other entries' samples stay where they are; only pointers to the dropped one die.
    if (kept.size() >= capacity)
        kept.pop_front();
    kept.emplace_back(phrase, std::move(pcm));
    return kept.back().second;
}

} // namespace kelvoro
