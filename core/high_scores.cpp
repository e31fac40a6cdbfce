#include "core/high_scores.h"

#include "core/bonus_round.h"
#include "core/game_state.h"
#include "core/game_timers.h"
#include "core/geometry.h"
#include "core/key_gauges.h"
#include "core/own_key_set.h"
#include "core/player_name.h"
#include "core/record_keeping.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace kelvoro {

namespace {

constexpr int16_t nameLeft = 198, nameTop = 390; // centre and top of the first character cell
constexpr int16_t cellWidth = 24;
// A name fills at most ten bytes, so at most ten characters: the line's ten cells.
constexpr std::size_t maxNameBytes = nameSize - 1;
constexpr int16_t blinkPeriodMs = 500;
constexpr int cursorHeight = 23, blinkCursorHeight = 24;
constexpr char32_t keyBackspace = 8, keyEnter = 13;

// `first`, then `rest` decided from the state `first` leaves, even where `first` only ends with a box.
Outcome afterwards(Outcome first, Continuation rest)
{
    if (!first.then) {
        first.then = std::move(rest);
        return first;
    }
    first.then = [inner = std::move(first.then), rest = std::move(rest)](GameState& state, uint32_t nowMs) {
        return afterwards(inner(state, nowMs), rest);
    };
    return first;
}

QPoint cursorCell(const NameEntry& entry)
{
    return {entry.cursorX, entry.cursorTop};
}

ShowHighScoreList listOf(const HighScoreTable& table)
{
    ShowHighScoreList list{};
    std::copy(std::begin(table.scores), std::end(table.scores), list.scores.begin());
    for (int i = 0; i < placeCount; ++i)
        std::memcpy(list.holders[i].data(), table.holders[i], nameSize);
    return list;
}

// The list takes the screen and the keyboard.
void showList(GameState& state, std::vector<Effect>& effects)
{
    effects.push_back(listOf(state.table));
    state.play.keyReceiver = KeyReceiver::HighScoreList;
}

Outcome startNameEntry(GameState& state, int16_t place)
{
    NameEntry& entry = state.nameEntry;
    entry.place = place;
    entry.length = 0;
    entry.blinks = 0;
    entry.cursorTop = nameTop;
    entry.cursorX = nameLeft;
    Outcome outcome;
    showList(state, outcome.effects);
    outcome.effects.push_back(StartTimer{blinkTimer, blinkPeriodMs});
    outcome.effects.push_back(ShowNameRequest{});
    return outcome;
}

Outcome leaveList(GameState& state)
{
    const Play& play = state.play;
    state.play.keyReceiver = KeyReceiver::Game;
    Outcome left{{ShowKeyboard{}, ShowButtons{play.running, play.paused}, ShowFigure{highScoreAnchor, state.table.scores[0]},
                  ShowFigure{levelAnchor, play.level}, ShowFigure{scoreAnchor, play.score}},
                 {}};
    showKeyGaugesWhenDue(state, left.effects);
    return left;
}

Outcome confirmName(GameState& state)
{
    NameEntry& entry = state.nameEntry;
    Outcome outcome{{ShowNameCursor{cursorCell(entry), false, cursorHeight}}, {}};
    char* typed = state.table.typedNames[entry.place];
    typed[utf8Length(typed, entry.length)] = 0;
    append(outcome, keepConfirmedName(state, [](GameState& after, bool kept) {
               Outcome shown{{StopTimer{blinkTimer}}, {}};
               showList(after, shown.effects);
               shown.effects.push_back(ShowNameConfirmed{});
               after.play.awaitingName = false;
               if (!kept)
                   shown.effects.push_back(recordNotWritten());
               return shown;
           }));
    return outcome;
}

Outcome eraseCharacter(GameState& state)
{
    NameEntry& entry = state.nameEntry;
    if (entry.length == 0)
        return {};
    Outcome outcome{{ShowNameCharacter{cursorCell(entry), 0}, ShowNameCursor{cursorCell(entry), false, cursorHeight}},
                    {}};
    --entry.length;
    char* typed = state.table.typedNames[entry.place];
    typed[utf8Length(typed, entry.length)] = 0;
    entry.cursorX = static_cast<int16_t>(entry.cursorX - cellWidth);
    return outcome;
}

Outcome addCharacter(GameState& state, char32_t key, const std::function<bool(char32_t)>& draws)
{
    NameEntry& entry = state.nameEntry;
    // A name holds only characters that are seen when drawn; control codes are ignored.
    if (!isNameCharacter(key) || (draws && !draws(key)))
        return {};
    // The file keeps ten bytes of a name: a character that does not fit whole is refused, never split.
    char* typed = state.table.typedNames[entry.place];
    const std::size_t used = utf8Length(typed, entry.length);
    const std::string bytes = utf8Of(key);
    if (used + bytes.size() > maxNameBytes)
        return {};
    Outcome outcome{{ShowNameCursor{cursorCell(entry), false, cursorHeight}, ShowNameCharacter{cursorCell(entry), key}},
                    {}};
    std::memcpy(typed + used, bytes.data(), bytes.size());
    typed[used + bytes.size()] = 0;
    ++entry.length;
    entry.cursorX = static_cast<int16_t>(entry.cursorX + cellWidth);
    outcome.effects.push_back(ShowNameCursor{cursorCell(entry), true, cursorHeight});
    return outcome;
}

} // namespace

Outcome showGameOver(GameState& state)
{
    Play& play = state.play;
    Outcome outcome{{ShowGameOver{!play.awaitingName}}, {}};
    if (!play.awaitingName)
        play.keyReceiver = KeyReceiver::HighScoreList;
    else
        outcome.effects.push_back(Wait{3000}); // the result is seen before the table takes the screen
    // The best score is still the one before this game: the table takes the new score only below.
    outcome.effects.insert(outcome.effects.end(),
                           {ShowFinalAccuracy{play.accuracy}, ShowFigure{levelAnchor, play.level},
                            ShowFigure{scoreAnchor, play.score}, ShowFigure{highScoreAnchor, state.table.scores[0]},
                            ShowButtons{play.running, play.paused}});
    if (play.score > state.table.scores[placeCount - 1])
        append(outcome, enterQualifyingScore(state));
    return outcome;
}

Outcome enterQualifyingScore(GameState& state)
{
    return enterNewScore(state, [](GameState& after, int16_t place) {
        if (place >= 0)
            return startNameEntry(after, place);
        // Other copies of the game have filled the table with better scores meanwhile.
        after.play.awaitingName = false;
        Outcome shown;
        showList(after, shown.effects);
        return shown;
    });
}

Outcome typeInHighScores(GameState& state, char32_t key, const std::function<bool(char32_t)>& draws)
{
    if (!state.play.awaitingName)
        return leaveList(state);
    if (key == keyBackspace)
        return eraseCharacter(state);
    if (key == keyEnter)
        return confirmName(state);
    return addCharacter(state, key, draws);
}

Outcome blinkNameCursor(GameState& state)
{
    NameEntry& entry = state.nameEntry;
    const bool lit = entry.blinks % 2 == 0;
    ++entry.blinks;
    return {{ShowNameCursor{cursorCell(entry), lit, blinkCursorHeight}, ShowNewScoreNotice{lit}}, {}};
}

Outcome listHighScores(GameState& state, uint32_t nowMs)
{
    return afterwards(endBonusRoundWithoutPoints(state, nowMs), [](GameState& after, uint32_t) {
        Outcome shown;
        showList(after, shown.effects);
        return shown;
    });
}

Outcome resetHighScores(GameState& state, uint32_t nowMs)
{
    return afterwards(endBonusRoundWithoutPoints(state, nowMs), [](GameState& after, uint32_t) {
        for (int i = 0; i < placeCount; ++i) {
            after.table.scores[i] = 0;
            std::memset(after.table.holders[i], 0, nameSize);
        }
        const bool wasOver = after.play.over;
        Outcome written = writeTable(after);
        written.then = [wasOver](GameState& shown, uint32_t) {
            Outcome list;
            // A game that ended behind the error box shows its own list, and maybe its name entry.
            if (wasOver || !shown.play.over)
                showList(shown, list.effects);
            return list;
        };
        return written;
    });
}

Outcome confirmTypedName(GameState& state)
{
    if (state.play.keyReceiver == KeyReceiver::HighScoreList && state.play.awaitingName)
        return typeInHighScores(state, keyEnter);
    return {};
}

Outcome leaveHighScoreList(GameState& state)
{
    if (state.play.keyReceiver != KeyReceiver::HighScoreList)
        return {};
    if (!state.play.awaitingName)
        return leaveList(state);
    // The confirmation shows the list again; the key that leaves it follows once the name is written.
    return afterwards(confirmName(state), [](GameState& after, uint32_t) {
        return after.play.keyReceiver == KeyReceiver::HighScoreList ? typeInHighScores(after, keyEnter) : Outcome{};
    });
}

Outcome handKeyboardToGame(GameState& state, uint32_t nowMs)
{
    return andThen(state, nowMs, leaveHighScoreList(state), [](GameState& after, uint32_t) {
        if (after.play.keyReceiver != KeyReceiver::OwnKeySetEntry)
            return abandonBonusRound(after);
        return afterwards(typeOwnKey(after, keyEnter), [](GameState& last, uint32_t) { return abandonBonusRound(last); });
    });
}

} // namespace kelvoro
