/*
 * Merges one score entry into a table, either the one found in the file or, failing that, the one
 * in memory. mergeIntoFound picks the table, mergeOwnEntry renames the entry's row if it is
 * already there, and insertEntry places it by score otherwise. All of it works on values passed
 * in, without touching the file.
 */
#include "core/table_merge.h"

#include <cstring>

namespace kelvoro {

bool TableEntry::operator==(const TableEntry& other) const
{
    // strncmp stops at the zero byte, so leftover bytes behind a name do not matter.
    return score == other.score && std::strncmp(name, other.name, nameSize) == 0;
}

TableEntry tableEntry(int32_t score, const char* name)
{
    TableEntry entry;
    entry.score = score;
    // Copies at most nameSize - 1 characters into a zeroed field, so the name is cut if too long
    // and still ends in a zero byte.
    std::memcpy(entry.name, name, strnlen(name, nameSize - 1));
    return entry;
}

std::optional<int> insertEntry(HighScoreTable& table, const TableEntry& entry)
{
    if (entry.score <= table.scores[placeCount - 1])
        return std::nullopt;
    int i = placeCount - 2;
    // With 500, 300, 200 in the last three rows, a new 500 moves 300 over 200, stops at the equal
    // 500 and lands at index 8, place 9.
    for (; i >= 0 && table.scores[i] < entry.score; --i) {
        table.scores[i + 1] = table.scores[i];
        std::memcpy(table.holders[i + 1], table.holders[i], nameSize);
    }
    const int place = i + 1;
    table.scores[place] = entry.score;
    std::memcpy(table.holders[place], entry.name, nameSize);
    return place;
}

std::optional<int> mergeOwnEntry(HighScoreTable& table, const std::optional<TableEntry>& inFile, const TableEntry& now)
{
    if (inFile) {
        for (int place = 0; place < placeCount; ++place) {
            if (tableEntry(table.scores[place], table.holders[place]) == *inFile) {
                // The score already matches, so the row keeps its place.
                std::memcpy(table.holders[place], now.name, nameSize);
                return place;
            }
        }
    }
    return insertEntry(table, now);
}

std::optional<HighScoreTable> tableIn(const std::optional<RecordImage>& file)
{
    if (!file)
        return std::nullopt;
    HighScoreTable table;
    if (!unpackRecord(*file, table.scores, table.holders))
        return std::nullopt;
    return table;
}

RecordUpdate replacementOf(const std::optional<RecordImage>& found, const HighScoreTable& table)
{
    return {packRecord(table.scores, table.holders), found && !tableIn(found)};
}

MergedTable mergeIntoFound(const std::optional<RecordImage>& found, const HighScoreTable& memory,
                           const std::optional<TableEntry>& inFile, const std::optional<TableEntry>& inMemory,
                           const TableEntry& entry)
{
    if (std::optional<HighScoreTable> table = tableIn(found)) {
        const std::optional<int> place = mergeOwnEntry(*table, inFile, entry);
        return {*table, place};
    }
    MergedTable merged{memory, std::nullopt};
    merged.place = mergeOwnEntry(merged.table, inMemory, entry);
    return merged;
}

} // namespace kelvoro
