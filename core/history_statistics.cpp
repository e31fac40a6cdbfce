/*
 * Ranks the characters that were mistyped at least once by their share of wrong keystrokes, and
 * returns the codes of the worst.
 */
#include "core/history_statistics.h"

#include <algorithm>

namespace kelvoro {

std::vector<int> weakestCharacters(const std::vector<CharacterErrors>& errors, int count)
{
    std::vector<CharacterErrors> missed;
    std::copy_if(errors.begin(), errors.end(), std::back_inserter(missed),
                 [](const CharacterErrors& e) { return e.wrong > 0; });
    // Compared as fractions so that equal rates are equal: 1/2 and 2/4 tie.
    std::sort(missed.begin(), missed.end(), [](const CharacterErrors& a, const CharacterErrors& b) {
        // Cross-multiplied in 128 bits, since a product of two 64-bit counts can overflow. With 1
        // wrong of 2 against 2 wrong of 4, both sides are 4, so the second goes first for its 2
        // misses.
        const __int128 lhs = __int128(a.wrong) * (b.right + b.wrong);
        const __int128 rhs = __int128(b.wrong) * (a.right + a.wrong);
        if (lhs != rhs)
            return lhs > rhs;
        if (a.wrong != b.wrong)
            return a.wrong > b.wrong;
        return a.code < b.code;
    });
    std::vector<int> codes;
    for (const CharacterErrors& e : missed) {
        if (int(codes.size()) == count)
            break;
        codes.push_back(e.code);
    }
    return codes;
}

} // namespace kelvoro
