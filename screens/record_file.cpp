#include "screens/record_file.h"

#include "core/game_state.h"
#include "core/player_texts.h"
#include "core/record_image.h"
#include "core/table_merge.h"
#include "platform/safe_file.h"
#include "platform/services.h"
#include "screens/game_window.h"

#include <algorithm>
#include <cstring>
#include <functional>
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

FileUpdate updateRecord(const std::function<std::optional<FileReplacement>(const FixedFile&)>& decide)
{
    return updateFixedFile(recordFileName, recordSize, rejectedSuffix, decide);
}

void takeTable(GameState& state, const HighScoreTable& table)
{
    std::memcpy(state.table.scores, table.scores, sizeof table.scores);
    std::memcpy(state.table.holders, table.holders, sizeof table.holders);
}

// Writes this copy's own entry into the table the file holds; nothing when the file cannot be written.
std::optional<MergedTable> writeOwnEntry(const GameState& state, const std::optional<TableEntry>& inMemory,
                                         const TableEntry& entry)
{
    std::optional<MergedTable> merged;
    const FileUpdate result = updateRecord([&](const FixedFile& found) {
        merged = mergeIntoFound(imageOf(found), state.table, state.nameEntry.inFile, inMemory, entry);
        return replacing(found, merged->table);
    });
    if (result == FileUpdate::Failed)
        return std::nullopt;
    return merged;
}

void keepMerged(GameState& state, const MergedTable& merged, const TableEntry& entry)
{
    takeTable(state, merged.table);
    state.nameEntry.inFile = merged.place ? std::optional(entry) : std::nullopt;
}

} // namespace

bool GameWindow::readRecord()
{
    const FixedFile file = readFixedFile(recordFileName, recordSize);
    if (file.status != FixedFile::Status::Read) {
        platform().dialogs->messageBox(BoxTexts::cannotReadScores(), QString());
        // A file that exists but could not be read, or is no table at all, is not the game's to
        // replace. A missing one is created from the defaults.
        state.recordAsRead.reset();
        return file.status == FixedFile::Status::Missing;
    }
    state.recordAsRead = imageOf(file);
    if (unpackRecord(*state.recordAsRead, state.table.scores, state.table.holders))
        return true;
    platform().dialogs->messageBox(BoxTexts::invalidScores(), QString());
    for (int i = 0; i < placeCount; ++i) {
        state.table.scores[i] = 1000;
        std::memset(state.table.holders[i], 0, nameSize);
        std::strcpy(state.table.holders[i], "anonymous");
    }
    return true;
}

// The table in memory replaces whatever table the file holds: the reset's write.
void GameWindow::writeRecord()
{
    if (updateRecord([this](const FixedFile& found) { return replacing(found, state.table); })
        == FileUpdate::Failed)
        tellRecordNotWritten();
}

void writeRecordBack(GameState& state)
{
    const FileUpdate result = updateRecord([&](const FixedFile& found) -> std::optional<FileReplacement> {
        if (imageOf(found) != state.recordAsRead) {
            if (const std::optional<HighScoreTable> newer = tableIn(imageOf(found)))
                takeTable(state, *newer);
            return std::nullopt;
        }
        return replacing(found, state.table);
    });
    if (result == FileUpdate::Failed)
        tellRecordNotWritten();
}

void keepNewScore(GameState& state)
{
    state.nameEntry.inFile.reset();
    const TableEntry entry = tableEntry(state.play.score, "");
    if (const std::optional<MergedTable> merged = writeOwnEntry(state, std::nullopt, entry); merged && merged->place)
        state.nameEntry.inFile = entry;
}

int16_t enterNewScore(GameState& state)
{
    const TableEntry entry = tableEntry(state.play.score, "");
    const std::optional<MergedTable> merged = writeOwnEntry(state, std::nullopt, entry);
    if (!merged)
        return static_cast<int16_t>(insertEntry(state.table, entry).value_or(-1));
    keepMerged(state, *merged, entry);
    return static_cast<int16_t>(merged->place.value_or(-1));
}

bool keepConfirmedName(GameState& state, const char* name)
{
    const int place = state.nameEntry.place;
    const TableEntry asShown = tableEntry(state.table.scores[place], state.table.holders[place]);
    const TableEntry entry = tableEntry(asShown.score, name);
    const std::optional<MergedTable> merged = writeOwnEntry(state, asShown, entry);
    if (!merged) {
        std::memcpy(state.table.holders[place], entry.name, nameSize);
        return false;
    }
    keepMerged(state, *merged, entry);
    return true;
}

void tellRecordNotWritten()
{
    platform().dialogs->messageBox(BoxTexts::cannotWriteScores(), QString());
}

} // namespace kelvoro
