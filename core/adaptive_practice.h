// Adaptive practice: which keys a player has been given, learnt from the games they played on
// one layout, and how well they type each.
#pragma once

#include "core/finished_game.h"
#include "core/key_skill.h"
#include "core/layout_in_force.h"

#include <QString>
#include <array>
#include <bitset>
#include <optional>
#include <span>
#include <vector>

namespace kelvoro {

// The keys in the order the levels bring them on a keyboard, as character codes: level 1's keys
// first, then each level's keys that no earlier level had; a level that brings none is skipped.
// Every printable ASCII character the keyboard types is in one group; the history keeps no
// figures for other characters, so they are no part of it.
std::vector<std::vector<int>> keyGroupsInLevelOrder(const LayoutInForce& layout);

// The names a game on `layout` carries in the history: as xkb-data names it ("us(dvorak)"), and
// for the four first layouts the game's own short id ("dvorak") in the rows written before that.
std::array<QString, 2> historyNamesOf(const XkbLayoutName& layout);

class AdaptivePractice {
public:
    explicit AdaptivePractice(const LayoutInForce& layout);

    // Folds a finished game on this layout in, after the games already folded: first its keys'
    // figures, then the keys given. The next group joins once every key in play has reached
    // confidence 1 at the game's own speed, in this game or an earlier one; keys once given stay.
    void addGame(const FinishedGame& game);

    const XkbLayoutName& layout() const { return layoutName; }
    std::span<const int> keysInPlay() const;      // codes, in the order they were given
    std::span<const int> nextKeys() const;        // the group that joins next; empty when all are in play
    bool isInPlay(int code) const;
    bool hasReachedConfidence(int code) const;    // at least once, while in play
    const KeySkill& skill(int code) const;        // a code outside 32..126 has an empty skill

private:
    void admitKeys(int periodMs);

    XkbLayoutName layoutName;
    std::vector<int> order;                // every code, group after group
    std::vector<std::size_t> groupEnds;    // where each group ends in `order`
    std::size_t groupsInPlay = 1;
    std::array<KeySkill, historyCodeCount> skills{};
    std::bitset<historyCodeCount> reached;
};

// The adaptive practice of a layout as read from the history, and why it could not be read.
struct PracticeHistory {
    AdaptivePractice practice;
    QString problem; // empty when it could
};

class GameHistory;

// The games played on `layout`, oldest first, folded into its adaptive practice. Part of the
// history could give the player fewer keys than the whole: a history that cannot be read gives
// the practice of no games, with the reason in `problem`.
PracticeHistory readPractice(GameHistory& history, const LayoutInForce& layout);

} // namespace kelvoro
