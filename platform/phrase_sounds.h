// The samples of the phrases a game has played, kept so that a phrase heard again (the countdown,
// a tune's notes, the fanfare) starts at once instead of after its synthesis.
#pragma once

#include "core/phrase.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace kelvoro {

class PhraseSounds {
public:
    // A game plays a couple of dozen different phrases; the oldest beyond this are forgotten.
    static constexpr size_t capacity = 48;

    // The phrase's samples, or nullptr when they are not kept.
    const std::vector<int16_t>* find(const Phrase& phrase) const;
    // Keeps the phrase's samples and returns them.
    const std::vector<int16_t>& keep(const Phrase& phrase, std::vector<int16_t> pcm);

private:
    std::deque<std::pair<Phrase, std::vector<int16_t>>> kept;  // oldest first
};

} // namespace kelvoro
