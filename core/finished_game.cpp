/*
 * Adds keystrokes, targets and reaction times to a game's totals and per-character tallies, which
 * share one bounds check in tallyOf.
 */
#include "core/finished_game.h"

namespace kelvoro {

namespace {
CharacterTally* tallyOf(FinishedGame& game, int code)
{
    // Code 32 gives index 0 and 126 gives 94; 127 or a negative code falls outside and gets no
    // tally.
    const int i = code - historyFirstCode;
    return i >= 0 && i < historyCodeCount ? &game.perCharacter[i] : nullptr;
}
} // namespace

void FinishedGame::countRight(int targetCode)
{
    ++rightKeystrokes;
    if (CharacterTally* tally = tallyOf(*this, targetCode))
        ++tally->right;
}

void FinishedGame::countWrong(int targetCode)
{
    ++wrongKeystrokes;
    if (CharacterTally* tally = tallyOf(*this, targetCode))
        ++tally->wrong;
}

void FinishedGame::countTarget(int targetCode, bool failed)
{
    if (CharacterTally* tally = tallyOf(*this, targetCode)) {
        ++tally->targets;
        tally->targetsFailed += failed ? 1 : 0;
    }
}

void FinishedGame::countReaction(int targetCode, uint32_t reactionMs)
{
    if (CharacterTally* tally = tallyOf(*this, targetCode)) {
        ++tally->timedHits;
        tally->reactionMsTotal += reactionMs;
    }
}

int FinishedGame::accuracyPercent() const
{
    // Widened before adding and multiplying, since a 32-bit product with 100 would wrap from
    // 42,949,673 keystrokes on. The division rounds down: 2 right of 3 is 66.
    const uint64_t total = uint64_t(rightKeystrokes) + wrongKeystrokes;
    return total == 0 ? 0 : int(uint64_t(rightKeystrokes) * 100 / total);
}

const char* endingName(GameEnding ending)
{
    switch (ending) {
    case GameEnding::GameOver: return "game over";
    case GameEnding::Aborted: return "abort";
    case GameEnding::NewGame: return "new game";
    case GameEnding::KeySetChanged: return "key set";
    case GameEnding::ProgramEnd: return "program end";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

} // namespace kelvoro
