// Putting one copy's new score into a table other copies of the game may have changed since.
#pragma once

#include "core/high_score_table.h"
#include "core/record_image.h"

#include <cstdint>
#include <optional>

namespace kelvoro {

// A score and its holder's name, as one row of the table.
struct TableEntry {
    int32_t score = 0;
    char name[nameSize] = {};

    bool operator==(const TableEntry& other) const;
};

TableEntry tableEntry(int32_t score, const char* name);

// Inserts `entry` by the table's rule: it must beat place 10, and it goes below every equal score;
// place 10 drops out. Returns its place (0 is place 1), or nothing when it does not beat place 10.
std::optional<int> insertEntry(HighScoreTable& table, const TableEntry& entry);

// Puts this copy's own entry into `table`, read from the file just now. Where the table holds the
// entry as this copy last wrote it (`inFile`, the first such row from the top), that row takes
// `now`'s name; otherwise `now` is inserted by the rule, so an entry another copy's higher
// scores have pushed out stays out. Returns its place, or nothing when it is not in the table.
std::optional<int> mergeOwnEntry(HighScoreTable& table, const std::optional<TableEntry>& inFile, const TableEntry& now);

// The table a record file holds, when it passes its check; `file` is nothing when there is none.
std::optional<HighScoreTable> tableIn(const std::optional<RecordImage>& file);

// What replaces the file found: the image of `table`, and whether the file is a table that failed
// its check, which is kept aside before it is replaced.
struct RecordUpdate {
    RecordImage image;
    bool keepOld = false;
};
RecordUpdate replacementOf(const std::optional<RecordImage>& found, const HighScoreTable& table);

// This copy's new score put into the table of the file found. The own entry is looked for as the
// file last received it (`inFile`); where the file holds no table (none, or one that failed its
// check) the table in memory stands in, with the entry as it stands there (`inMemory`).
struct MergedTable {
    HighScoreTable table;
    std::optional<int> place; // the entry's place, nothing when it is not in the table
};
MergedTable mergeIntoFound(const std::optional<RecordImage>& found, const HighScoreTable& memory,
                           const std::optional<TableEntry>& inFile, const std::optional<TableEntry>& inMemory,
                           const TableEntry& entry);

} // namespace kelvoro
