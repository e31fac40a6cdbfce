/*
 * Converts scores and names to and from a record image of fixed size. Numbers are stored low byte
 * first by shifting, so the host's byte order does not matter. Packing adds a weighted sum of four
 * scores, which unpacking computes again and compares.
 */
#include "core/record_image.h"

#include <algorithm>
#include <cstring>

namespace kelvoro {

namespace {

struct Weight {
    int place; // index into the table, 0 is place 1
    uint32_t factor;
};
// Places 1, 4, 7 and 10. Other programs' files, or files edited by hand, fail the check.
constexpr Weight weights[] = {{0, 17}, {3, 11}, {6, 7}, {9, 3}};

int32_t loadLe32(const uint8_t* at)
{
    const uint32_t value = uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
    return static_cast<int32_t>(value);
}

void storeLe32(uint8_t* at, int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(bits >> (8 * i));
}

} // namespace

// Scores of 100, 50, 20 and 10 at the weighted places give 1700 + 550 + 140 + 30 = 2420.
int32_t checkValue(const int32_t (&scores)[placeCount])
{
    // Unsigned arithmetic wraps where signed would overflow.
    uint32_t sum = 0;
    for (const Weight& w : weights)
        sum += w.factor * static_cast<uint32_t>(scores[w.place]);
    return static_cast<int32_t>(sum);
}

RecordImage recordImage(const uint8_t* bytes, std::size_t size)
{
    // Shorter input leaves zeros at the end; longer input is cut at recordSize.
    RecordImage image{};
    std::copy_n(bytes, std::min(size, recordSize), image.begin());
    return image;
}

bool unpackRecord(const RecordImage& image, int32_t (&scores)[placeCount], char (&names)[placeCount][nameSize])
{
    for (int i = 0; i < placeCount; ++i) {
        scores[i] = loadLe32(&image[highOffset + 4 * i]);
        const uint8_t* field = &image[nameOffset + nameSize * i];
        // Stopping at nameSize - 1 keeps the last byte zero, so a field filled to its end still
        // yields a terminated name.
        const std::size_t length = strnlen(reinterpret_cast<const char*>(field), nameSize - 1);
        std::memset(names[i], 0, nameSize);
        std::memcpy(names[i], field, length);
    }
    // Both arrays are already overwritten when this yields false, so the caller must check the
    // result before using them.
    return loadLe32(&image[idcodeOffset]) == checkValue(scores);
}

RecordImage packRecord(const int32_t (&scores)[placeCount], const char (&names)[placeCount][nameSize])
{
    // The zeroed image supplies each name's terminator and padding, as only the name's own bytes
    // are copied.
    RecordImage image{};
    for (int i = 0; i < placeCount; ++i) {
        storeLe32(&image[highOffset + 4 * i], scores[i]);
        std::memcpy(&image[nameOffset + nameSize * i], names[i], strnlen(names[i], nameSize - 1));
    }
    storeLe32(&image[idcodeOffset], checkValue(scores));
    return image;
}

} // namespace kelvoro
