#include "keyboard/random.h"

#include <deque>

namespace kelvoro {

namespace {
uint32_t state = 1;
std::deque<int> scripted;
} // namespace

void seedRandom(uint32_t seed)
{
    state = seed;
    scripted.clear();
}

void scriptRandom(std::vector<int> values)
{
    scripted.assign(values.begin(), values.end());
}

int random15()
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
