// The record file's 223-byte image: the high-score table as it lies on the disk.
#pragma once

#include "core/high_score_table.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace kelvoro {

inline constexpr char recordFileName[] = "kelvoro.rec"; // relative: beside the program's current directory
inline constexpr std::size_t recordSize = 223;

// Where the fields lie; every other byte is reserved, written as zero and ignored on reading.
// All numbers are little-endian 32-bit two's complement.
inline constexpr std::size_t highOffset = 54;    // ten scores, place 1 first
inline constexpr std::size_t nameOffset = 94;    // ten 11-byte names, each ended by a zero byte
inline constexpr std::size_t idcodeOffset = 215; // check value over four of the scores

using RecordImage = std::array<uint8_t, recordSize>;

// The check value: a weighted sum of four scores, wrapping at 32 bits. The weights are odd, so
// any change to one of those four scores changes the value.
int32_t checkValue(const int32_t (&scores)[placeCount]);

// The image of a file whose first `size` bytes are `bytes`: missing bytes count as zero and
// bytes after the 223rd are not looked at.
RecordImage recordImage(const uint8_t* bytes, std::size_t size);

// Takes the table out of `image`. A name field without a zero byte gives its first ten
// characters. Returns whether the stored check value matches the scores.
bool unpackRecord(const RecordImage& image, int32_t (&scores)[placeCount], char (&names)[placeCount][nameSize]);

// The image of the table, with zero bytes wherever nothing is stored and its check value.
RecordImage packRecord(const int32_t (&scores)[placeCount], const char (&names)[placeCount][nameSize]);

} // namespace kelvoro
