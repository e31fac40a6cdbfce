// The rule by which a copy's own new score enters a table other copies may have changed.
#include "core/table_merge.h"

#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace kelvoro::testing {
namespace {

// A table from "name:score" rows, best first.
HighScoreTable tableOf(const std::vector<std::string>& rows)
{
    // Rows fill the places in the order given and are not sorted. at() throws when a test passes
    // fewer rows than the table has places.
    HighScoreTable table;
    for (int i = 0; i < placeCount; ++i) {
        const std::string& row = rows.at(std::size_t(i));
        // The first colon separates the parts, so a name in a row cannot contain one. In ":70" it
        // stands at index 0, which gives an empty name and the score 70.
        const std::size_t colon = row.find(':');
        const TableEntry entry = tableEntry(std::stoi(row.substr(colon + 1)), row.substr(0, colon).c_str());
        table.scores[i] = entry.score;
        std::copy(std::begin(entry.name), std::end(entry.name), table.holders[i]);
    }
    return table;
}

// Turns a table back into the form tableOf() takes, so one comparison covers names, scores and
// order, and a failure prints readable rows.
std::vector<std::string> rowsOf(const HighScoreTable& table)
{
    std::vector<std::string> rows;
    for (int i = 0; i < placeCount; ++i)
        rows.push_back(std::string(table.holders[i]) + ':' + std::to_string(table.scores[i]));
    return rows;
}

// Holds an unnamed row with a score of its own (70) and two rows that share 60, one named and one
// not, so cases can tell a match by score from a match by score and name.
const std::vector<std::string> file = {"A:90", "B:80", ":70", "C:60", ":60", "D:50", "E:40", "F:30", "G:20", "H:10"};

TEST(OwnEntryMerge, RenamesItsRowInsertsItWhereMissingAndLetsItDropByTheRule)
{
    // `inFile` is the entry as the file last received it, or nullopt if it never did; `now` is
    // what it shall become. `place` counts from 0 and is nullopt when the entry is not in the
    // table. In the "never written" case 60 goes below both rows with 60, to index 5; D to G move
    // down one place and H:10 drops out.
    const struct {
        const char* why;
        std::vector<std::string> found;
        std::optional<TableEntry> inFile;
        TableEntry now;
        std::vector<std::string> merged;
        std::optional<int> place;
    } cases[] = {
        {"its unnamed row takes the name", file, tableEntry(70, ""), tableEntry(70, "ME"),
         {"A:90", "B:80", "ME:70", "C:60", ":60", "D:50", "E:40", "F:30", "G:20", "H:10"}, 2},
        {"of two equal unnamed rows the upper one", file, tableEntry(60, ""), tableEntry(60, "ME"),
         {"A:90", "B:80", ":70", "C:60", "ME:60", "D:50", "E:40", "F:30", "G:20", "H:10"}, 4},
        {"a row named before is named again", {"A:90", "B:80", "OLD:70", "C:60", ":60", "D:50", "E:40", "F:30", "G:20", "H:10"},
         tableEntry(70, "OLD"), tableEntry(70, "NEW"),
         {"A:90", "B:80", "NEW:70", "C:60", ":60", "D:50", "E:40", "F:30", "G:20", "H:10"}, 2},
        {"a table reset meanwhile takes it by the rule",
         {":0", ":0", ":0", ":0", ":0", ":0", ":0", ":0", ":0", ":0"}, tableEntry(45, ""), tableEntry(45, "ME"),
         {"ME:45", ":0", ":0", ":0", ":0", ":0", ":0", ":0", ":0", ":0"}, 0},
        {"never written: inserted below equal scores", file, std::nullopt, tableEntry(60, ""),
         {"A:90", "B:80", ":70", "C:60", ":60", ":60", "D:50", "E:40", "F:30", "G:20"}, 5},
        {"pushed out by better scores", {"A:99", "B:98", "C:97", "D:96", "E:95", "F:94", "G:93", "H:92", "I:91", "J:90"},
         tableEntry(20, ""), tableEntry(20, "ME"),
         {"A:99", "B:98", "C:97", "D:96", "E:95", "F:94", "G:93", "H:92", "I:91", "J:90"}, std::nullopt},
        {"equal to place 10 is not in", file, std::nullopt, tableEntry(10, "ME"), file, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        HighScoreTable table = tableOf(c.found);
        // The merge changes `table` in place, so it has to run before the rows are compared.
        EXPECT_EQ(mergeOwnEntry(table, c.inFile, c.now), c.place);
        EXPECT_EQ(rowsOf(table), c.merged);
    }
}

TEST(OwnEntryMerge, WithoutATableInTheFileTheTableInMemoryStandsIn)
{
    HighScoreTable memory = tableOf(file);
    // The name in the first row marks which table was used. Its score of 90 lies above the entries
    // of 70 and 60 merged below, so the merge leaves that row where it is.
    std::strcpy(memory.holders[0], "MEM");
    HighScoreTable onDisk = tableOf(file);
    std::strcpy(onDisk.holders[0], "DISK");
    const RecordImage valid = packRecord(onDisk.scores, onDisk.holders);
    RecordImage rejected = valid;
    // Flipping one bit is certain to change the byte, whatever value it has.
    rejected[highOffset] ^= 1;

    const struct {
        const char* why;
        std::optional<RecordImage> found;
        const char* first;
        bool keepOld;
    } cases[] = {
        {"a table that passes its check", valid, "DISK", false},
        {"a table that fails its check", rejected, "MEM", true},
        {"no file", std::nullopt, "MEM", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const MergedTable merged = mergeIntoFound(c.found, memory, tableEntry(70, ""), tableEntry(60, ""), tableEntry(60, "ME"));
        EXPECT_STREQ(merged.table.holders[0], c.first);
        // The old file is kept only when it exists and fails its check; with no file there is
        // nothing to keep.
        EXPECT_EQ(replacementOf(c.found, merged.table).keepOld, c.keepOld);
    }
}

} // namespace
} // namespace kelvoro::testing
