// Feeds arbitrary bytes to the record file's reader and to the merge of a copy's own entry into
// the table read. Whatever the bytes, reading must stay inside them, every name must end within
// its field, writing the table back must give a file that reads as the same table and passes the
// check, a merged entry must stand at the place the merge names, and every name must show as
// at most one character for each of its bytes.
#include "core/player_name.h"
#include "core/record_image.h"
#include "core/table_merge.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
void require(bool condition)
{
    if (!condition)
        std::abort();
}

void requireRoundTrip(const int32_t (&scores)[kelvoro::placeCount], const char (&names)[kelvoro::placeCount][kelvoro::nameSize])
{
    using namespace kelvoro;
    for (const char* name : names) {
        const size_t length = strnlen(name, nameSize);
        require(length < nameSize);
        require(nameText(name, length).size() <= qsizetype(length));
    }
    int32_t scoresAgain[placeCount];
    char namesAgain[placeCount][nameSize];
    require(unpackRecord(packRecord(scores, names), scoresAgain, namesAgain));
    require(std::memcmp(scores, scoresAgain, sizeof scoresAgain) == 0);
    require(std::memcmp(names, namesAgain, sizeof namesAgain) == 0);
}

// An entry taken from the bytes after the record: a score and a name of up to ten characters.
kelvoro::TableEntry entryFrom(const uint8_t* data, size_t size)
{
    int32_t score = 0;
    std::memcpy(&score, data, std::min<size_t>(size, sizeof score));
    char name[kelvoro::nameSize] = {};
    if (size > sizeof score)
        std::memcpy(name, data + sizeof score, std::min<size_t>(size - sizeof score, kelvoro::nameSize - 1));
    return kelvoro::tableEntry(score, name);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kelvoro;
    const RecordImage image = recordImage(data, size);
    int32_t scores[placeCount];
    char names[placeCount][nameSize];
    unpackRecord(image, scores, names);
    requireRoundTrip(scores, names);

    const size_t rest = size > recordSize ? size - recordSize : 0;
    const TableEntry entry = entryFrom(data + recordSize * (rest > 0), rest);
    const MergedTable merged = mergeIntoFound(image, HighScoreTable{}, entry, std::nullopt, entry);
    requireRoundTrip(merged.table.scores, merged.table.holders);
    if (merged.place) {
        require(*merged.place >= 0 && *merged.place < placeCount);
        require(tableEntry(merged.table.scores[*merged.place], merged.table.holders[*merged.place]) == entry);
    }
    return 0;
}
