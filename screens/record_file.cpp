#include "screens/record_file.h"

#include "core/record_image.h"
#include "core/table_merge.h"
#include "platform/safe_file.h"

#include <algorithm>
#include <optional>

namespace kelvoro {

namespace {

// A table that fails its check is kept here before a write replaces it, for a player or a tool to recover.
constexpr char rejectedSuffix[] = ".rejected";

std::optional<RecordImage> imageOf(const FixedFile& file)
{
    if (file.status != FixedFile::Status::Read)
        return std::nullopt;
    return recordImage(file.bytes.data(), file.bytes.size());
}

// Replaces the file found with `table`; a file that holds that very image already is left.
std::optional<FileReplacement> replacing(const FixedFile& found, const HighScoreTable& table)
{
    const RecordUpdate update = replacementOf(imageOf(found), table);
    if (std::equal(found.bytes.begin(), found.bytes.end(), update.image.begin(), update.image.end()))
        return std::nullopt;
    return FileReplacement{{update.image.begin(), update.image.end()}, update.keepOld};
}

RecordFileStatus statusOf(const FixedFile& file)
{
    switch (file.status) {
    case FixedFile::Status::Read: return RecordFileStatus::Read;
    case FixedFile::Status::Missing: return RecordFileStatus::Missing;
    case FixedFile::Status::Failed: break;
    }
    return RecordFileStatus::Unreadable;
}

} // namespace

Outcome readRecordFile(GameState& state, const ReadRecord& read)
{
    const FixedFile file = readFixedFile(recordFileName, recordSize);
    return read.answered(state, statusOf(file), imageOf(file));
}

Outcome updateRecordFile(GameState& state, const UpdateRecord& update)
{
    const FileUpdate result =
        updateFixedFile(recordFileName, recordSize, rejectedSuffix, [&](const FixedFile& found) -> std::optional<FileReplacement> {
            const std::optional<HighScoreTable> table = update.decide(state, imageOf(found));
            if (!table)
                return std::nullopt;
            return replacing(found, *table);
        });
    return update.written(state, result != FileUpdate::Failed);
}

} // namespace kelvoro
