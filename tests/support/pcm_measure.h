// Measurements on mono 16-bit PCM: where sound starts and ends, and the pitch of a stretch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace kelvoro::testing {

// Index of the first and one past the last sample whose magnitude exceeds threshold.
struct Loud {
    size_t begin;
    size_t end;
};
std::optional<Loud> findLoud(std::span<const int16_t> pcm, int threshold);

// Frequency from the upward zero crossings, interpolated between samples; 0 with fewer than two.
double zeroCrossingHz(std::span<const int16_t> pcm, int rate);

// Distance of a frequency from the expected one in cents (hundredths of a semitone).
double centsOff(double hz, double expectedHz);

} // namespace kelvoro::testing
