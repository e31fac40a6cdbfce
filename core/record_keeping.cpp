/*
 * Expresses reads and writes of the record file as effects whose callbacks do the work once the
 * file's content or the write's result is known. A write's first callback gets the image found at
 * that moment and returns the table to store, and its second learns whether the write succeeded.
 * Two values link the steps: state.recordAsRead takes the start-up's image to the write back, and
 * state.nameEntry.inFile takes the row this copy last wrote to the next merge. For a new score,
 * keepNewScore, enterNewScore and keepConfirmedName build on one another in that order.
 */
#include "core/record_keeping.h"

#include "core/game_state.h"
#include "core/player_texts.h"
#include "core/table_merge.h"

#include <cstring>
#include <memory>

namespace kelvoro {

namespace {

// The file's write ends its list, so even a rule with nothing to follow it has a continuation:
// whatever is joined on with andThen then waits for the write.
Outcome recordUpdate(UpdateRecord update)
{
    return {{std::move(update)}, [](GameState&, uint32_t) { return Outcome{}; }};
}

Outcome toldIfNotWritten(bool written)
{
    if (written)
        return {};
    return {{recordNotWritten()}, {}};
}

// Copies scores and holders only: typedNames stays as it is, and keepConfirmedName takes the
// confirmed name from there.
void takeTable(GameState& state, const HighScoreTable& table)
{
    std::memcpy(state.table.scores, table.scores, sizeof table.scores);
    std::memcpy(state.table.holders, table.holders, sizeof table.holders);
}

Outcome writeTableBack()
{
    return recordUpdate({[](GameState& state, const std::optional<RecordImage>& found) -> std::optional<HighScoreTable> {
                             // Two missing files compare equal, so a file that was missing and
                             // still is gets the table in memory. On a difference nothing is
                             // written, and the table in memory changes only if the found image
                             // passes its check.
                             if (found != state.recordAsRead) {
                                 if (const std::optional<HighScoreTable> newer = tableIn(found))
                                     takeTable(state, *newer);
                                 return std::nullopt;
                             }
                             return state.table;
                         },
                         [](GameState&, bool written) { return toldIfNotWritten(written); }});
}

// The read, and, where `writeBack` asks for it and the file may be replaced, the write back.
Outcome readThen(bool writeBack)
{
    const auto answered = [writeBack](GameState& state, RecordFileStatus status, const std::optional<RecordImage>& image) {
        const auto thenWriteBack = [writeBack](Outcome told) {
            if (writeBack)
                told.then = [](GameState&, uint32_t) { return writeTableBack(); };
            return told;
        };
        if (status != RecordFileStatus::Read) {
            // With no image remembered, the write back goes ahead only if it finds no file either.
            state.recordAsRead.reset();
            Outcome told{{ShowMessage{BoxTexts::cannotReadScores(), QString()}}, {}};
            return status == RecordFileStatus::Missing ? thenWriteBack(std::move(told)) : told;
        }
        // Kept even when the check below fails, because writeTableBack compares the file with this
        // image before replacing it.
        state.recordAsRead = image;
        if (unpackRecord(*image, state.table.scores, state.table.holders))
            return writeBack ? writeTableBack() : Outcome{};
        // Every row is set, so nothing unpackRecord took from a failed image stays in the table.
        for (int i = 0; i < placeCount; ++i) {
            state.table.scores[i] = 1000;
            std::memset(state.table.holders[i], 0, nameSize);
            std::strcpy(state.table.holders[i], "anonymous");
        }
        return thenWriteBack({{ShowMessage{BoxTexts::invalidScores(), QString()}}, {}});
    };
    return {{ReadRecord{answered}}, [](GameState&, uint32_t) { return Outcome{}; }};
}

// Writes this copy's own entry into the table the file holds; `done` receives the merged table,
// or nothing when the file could not be written.
Outcome writeOwnEntry(const std::optional<TableEntry>& inMemory, const TableEntry& entry,
                      std::function<Outcome(GameState&, const std::optional<MergedTable>&)> done)
{
    // Shared by both callbacks: the first stores the merge result here, and the second hands it on
    // once the write has ended.
    auto merged = std::make_shared<std::optional<MergedTable>>();
    return recordUpdate({[merged, inMemory, entry](GameState& state, const std::optional<RecordImage>& found) {
                             *merged = mergeIntoFound(found, state.table, state.nameEntry.inFile, inMemory, entry);
                             return std::optional((*merged)->table);
                         },
                         [merged, done = std::move(done)](GameState& state, bool written) {
                             // A merge that did not reach the file is withheld, so `done` cannot
                             // take it for the file's content.
                             return done(state, written ? *merged : std::nullopt);
                         }});
}

void keepMerged(GameState& state, const MergedTable& merged, const TableEntry& entry)
{
    takeTable(state, merged.table);
    // Remembers the row as the file now has it, so the next merge renames that row instead of
    // inserting the score again.
    state.nameEntry.inFile = merged.place ? std::optional(entry) : std::nullopt;
}

} // namespace

Outcome readRecord(GameState&)
{
    return readThen(false);
}

Outcome loadRecord(GameState&)
{
    return readThen(true);
}

Outcome writeTable(GameState&)
{
    return recordUpdate({[](GameState& state, const std::optional<RecordImage>&) { return std::optional(state.table); },
                         [](GameState&, bool written) { return toldIfNotWritten(written); }});
}

Outcome keepNewScore(GameState& state)
{
    // Cleared before the merge runs: a row left from an earlier game could otherwise match and be
    // renamed in place of inserting this score.
    state.nameEntry.inFile.reset();
    const TableEntry entry = tableEntry(state.play.score, "");
    return writeOwnEntry(std::nullopt, entry, [entry](GameState& after, const std::optional<MergedTable>& merged) {
        // Only the file's row is remembered; the table in memory waits for enterNewScore.
        if (merged && merged->place)
            after.nameEntry.inFile = entry;
        return Outcome{};
    });
}

Outcome enterNewScore(GameState& state, std::function<Outcome(GameState&, int16_t)> placed)
{
    const TableEntry entry = tableEntry(state.play.score, "");
    // If keepNewScore has stored the same score under an empty name, the merge finds that row
    // through nameEntry.inFile, so the score does not enter twice.
    return writeOwnEntry(std::nullopt, entry,
                         [entry, placed = std::move(placed)](GameState& after, const std::optional<MergedTable>& merged) {
                             // Without the file, the entry goes into the table in memory by the
                             // same rule, and -1 again means it did not beat place 10.
                             if (!merged)
                                 return placed(after, static_cast<int16_t>(insertEntry(after.table, entry).value_or(-1)));
                             keepMerged(after, *merged, entry);
                             return placed(after, static_cast<int16_t>(merged->place.value_or(-1)));
                         });
}

Outcome keepConfirmedName(GameState& state, std::function<Outcome(GameState&, bool)> kept)
{
    const int place = state.nameEntry.place;
    // The row before the typed name goes in; it finds the entry in memory when the file holds no
    // valid table. `place` must be a valid row index here.
    const TableEntry asShown = tableEntry(state.table.scores[place], state.table.holders[place]);
    const TableEntry entry = tableEntry(asShown.score, state.table.typedNames[place]);
    return writeOwnEntry(asShown, entry,
                         [place, entry, kept = std::move(kept)](GameState& after, const std::optional<MergedTable>& merged) {
                             if (!merged) {
                                 // nameEntry.inFile keeps its old value, since the file's row has
                                 // not changed.
                                 std::memcpy(after.table.holders[place], entry.name, nameSize);
                                 return kept(after, false);
                             }
                             keepMerged(after, *merged, entry);
                             return kept(after, true);
                         });
}

ShowMessage recordNotWritten()
{
    return {BoxTexts::cannotWriteScores(), QString()};
}

} // namespace kelvoro
