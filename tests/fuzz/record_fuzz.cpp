// Feeds arbitrary bytes to the record file's reader. Whatever the bytes, reading must stay inside
// them, every name must end within its field, and writing the table read back must give a file
// that reads as the same table and passes the check.
#include "core/record_image.h"

#include <cstdlib>
#include <cstring>

namespace {
void require(bool condition)
{
    if (!condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kelvoro;
    int32_t scores[place_count];
    char names[place_count][name_size];
    unpackRecord(recordImage(data, size), scores, names);
    for (const char* name : names)
        require(strnlen(name, name_size) < name_size);

    int32_t scoresAgain[place_count];
    char namesAgain[place_count][name_size];
    require(unpackRecord(packRecord(scores, names), scoresAgain, namesAgain));
    require(std::memcmp(scores, scoresAgain, sizeof scores) == 0);
    require(std::memcmp(names, namesAgain, sizeof names) == 0);
    return 0;
}
