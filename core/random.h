// The 15-bit pseudo-random source behind the target draw and the bonus line.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace kelvoro {

class Random {
public:
    void seed(uint32_t seed);
    int next15(); // 0..32767, uniform

    // Makes the next draws return these values, in order, before the generator goes on; for tests.
    void script(std::vector<int> values);

private:
    uint32_t state = 1;
    std::deque<int> scripted;
};

// The scaled random index below n (n >= 1): (r * n) / 32768, always 0..n-1.
inline int16_t scaledIndex(int r, int16_t n)
{
    return static_cast<int16_t>(static_cast<int32_t>(r) * n / 32768);
}

} // namespace kelvoro
