#include "core/random.h"

namespace kelvoro {

void Random::seed(uint32_t value)
{
    state = value;
    scripted.clear();
}

void Random::script(std::vector<int> values)
{
    scripted.assign(values.begin(), values.end());
}

int Random::next15()
{
    if (!scripted.empty()) {
        const int r = scripted.front();
        scripted.pop_front();
        return r & 0x7fff;
    }
    // The classic linear congruential generator of the C library, upper 15 bits.
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) & 0x7fff);
}

} // namespace kelvoro
