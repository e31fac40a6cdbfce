// The record file's 223-byte image: the high-score table as it lies on the disk.
#pragma once

#include "core/high_score_table.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace kelvoro {

inline constexpr char record_file_name[] = "kelvoro.rec"; // relative: beside the program's current directory
inline constexpr std::size_t record_size = 223;

// Where the fields lie; every other byte is reserved, written as zero and ignored on reading.
// All numbers are little-endian 32-bit two's complement.
inline constexpr std::size_t high_offset = 54;    // ten scores, place 1 first
inline constexpr std::size_t name_offset = 94;    // ten 11-byte names, each ended by a zero byte
inline constexpr std::size_t idcode_offset = 215; // check value over four of the scores

using RecordImage = std::array<uint8_t, record_size>;

// The check value: a weighted sum of four scores, wrapping at 32 bits. The weights are odd, so
// any change to one of those four scores changes the value.
int32_t checkValue(const int32_t (&scores)[place_count]);

// The image of a file whose first `size` bytes are `bytes`: missing bytes count as zero and
// bytes after the 223rd are not looked at.
RecordImage recordImage(const uint8_t* bytes, std::size_t size);

// Takes the table out of `image`. A name field without a zero byte gives its first ten
// characters. Returns whether the stored check value matches the scores.
bool unpackRecord(const RecordImage& image, int32_t (&scores)[place_count], char (&names)[place_count][name_size]);

// The image of the table, with zero bytes wherever nothing is stored and its check value.
RecordImage packRecord(const int32_t (&scores)[place_count], const char (&names)[place_count][name_size]);

} // namespace kelvoro
