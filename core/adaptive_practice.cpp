/*
 * Works out which keys a player has earned on one layout by replaying finished games in order. The
 * constructor flattens the level groups into one list with end offsets, so the keys in play are a
 * prefix of that list which only grows. addGame updates the skills and then lets admitKeys
 * lengthen the prefix; readPractice builds the same state by passing stored games through addGame.
 */
#include "core/adaptive_practice.h"

#include "core/game_history.h"
#include "core/key_sets.h"
#include "core/layout_detection.h"
#include "core/level_keys.h"

#include <algorithm>
#include <utility>

namespace kelvoro {

namespace {
// Maps a character code to its index in the per-key arrays, or -1 outside the printable range: 'A'
// (65) gives 33.
int slotOf(int code)
{
    const int slot = code - historyFirstCode;
    return slot >= 0 && slot < historyCodeCount ? slot : -1;
}
} // namespace

std::vector<std::vector<int>> keyGroupsInLevelOrder(const LayoutInForce& layout)
{
    std::vector<std::vector<int>> groups;
    std::bitset<historyCodeCount> given;
    for (int level = 1; level <= levelCount; ++level) {
        std::vector<int> group;
        for (char32_t c : levelCharacters(*layout.characters, layout.shape, level)) {
            const int slot = slotOf(int(c));
            if (slot >= 0 && !given[slot]) {
                given.set(slot);
                group.push_back(int(c));
            }
        }
        // Skipping empty groups means each step of groupsInPlay adds at least one key.
        if (!group.empty())
            groups.push_back(std::move(group));
    }
    return groups;
}

AdaptivePractice::AdaptivePractice(const LayoutInForce& layout) : layoutName(layout.name())
{
    for (const std::vector<int>& group : keyGroupsInLevelOrder(layout)) {
        order.insert(order.end(), group.begin(), group.end());
        // Ends are cumulative: groups of 4 and 3 keys give 4 and 7, so the second group is
        // order[4] to order[6].
        groupEnds.push_back(order.size());
    }
}

std::span<const int> AdaptivePractice::keysInPlay() const
{
    return std::span(order).first(groupEnds[groupsInPlay - 1]);
}

std::span<const int> AdaptivePractice::nextKeys() const
{
    if (groupsInPlay == groupEnds.size())
        return {};
    const std::size_t begin = groupEnds[groupsInPlay - 1];
    return std::span(order).subspan(begin, groupEnds[groupsInPlay] - begin);
}

bool AdaptivePractice::isInPlay(int code) const
{
    const std::span<const int> keys = keysInPlay();
    return std::find(keys.begin(), keys.end(), code) != keys.end();
}

bool AdaptivePractice::hasReachedConfidence(int code) const
{
    const int slot = slotOf(code);
    return slot >= 0 && reached[slot];
}

const KeySkill& AdaptivePractice::skill(int code) const
{
    // One shared empty skill lets the function return a reference for codes without a slot.
    static const KeySkill unknown;
    const int slot = slotOf(code);
    return slot >= 0 ? skills[slot] : unknown;
}

std::array<QString, 2> historyNamesOf(const XkbLayoutName& layout)
{
    const QString name = QString::fromStdString(layout.text());
    for (const KeyboardLayout& known : keyboardLayouts)
        if (xkbNameOf(known.id) == layout)
            return {name, QString::fromLatin1(known.shortId)};
    // A layout without a short id repeats its name, so callers can match both entries without a
    // special case.
    return {name, name};
}

void AdaptivePractice::addGame(const FinishedGame& game)
{
    // A key's place, and so its skill, belongs to one layout.
    const std::array<QString, 2> names = historyNamesOf(layoutName);
    if (std::find(names.begin(), names.end(), game.layout) == names.end())
        return;
    // Keys not yet in play are folded in as well, which is how a group can already be confident
    // when it joins.
    for (int slot = 0; slot < historyCodeCount; ++slot)
        skills[slot].addGame(game.perCharacter[slot]);
    admitKeys(game.speed);
}

void AdaptivePractice::admitKeys(int periodMs)
{
    // A group that joins may hold keys the player already types well (from levels played
    // before), so the one after it can join at once.
    for (;;) {
        bool allReached = true;
        for (int code : keysInPlay()) {
            const std::size_t slot = std::size_t(code - historyFirstCode); // every code in the order is printable
            if (skills[slot].confidence(periodMs) >= 1)
                reached.set(slot);
            // The loop goes on after a key falls short, so that later keys reaching confidence in
            // this game are still recorded in `reached`.
            allReached = allReached && reached[slot];
        }
        if (!allReached || groupsInPlay == groupEnds.size())
            return;
        // The next pass tests the longer prefix at the same speed; the loop ends at the latest
        // when the last group is in.
        ++groupsInPlay;
    }
}

PracticeHistory readPractice(GameHistory& history, const LayoutInForce& layout)
{
    AdaptivePractice practice(layout);
    const QString problem =
        history.readPracticeGames(historyNamesOf(layout.name()), [&practice](const FinishedGame& game) { practice.addGame(game); });
    // Part of the history could give the player fewer keys than the whole: none is read instead,
    // and the caller keeps the practice it had.
    if (!problem.isEmpty())
        return {AdaptivePractice(layout), problem};
    return {std::move(practice), QString()};
}

} // namespace kelvoro
