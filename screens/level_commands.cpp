// Key Sets, Predefined Key Sets, LEVEL 1 to LEVEL 18: show the level's keys and make it the
// level the next game starts at.
#include "screens/game_window.h"

#include "core/command_ids.h"
#include "core/bonus_round.h"
#include "core/game_state.h"
#include "core/key_sets.h"
#include "core/layout_levels.h"
#include "platform/services.h"
#include "screens/effect_runner.h"
#include "screens/mode_handover.h"

namespace kelvoro {

namespace {
// The level's characters on the chosen layout: the keys the next game's targets come on.
QString keySetText(LayoutId layout, int16_t n)
{
    if (n == levelCount)
        return QStringLiteral("Keys: All Keys ");
    const std::u32string keys = levelCharacters(layout, n);
    const QString text = QStringLiteral("Keys: ") + QString::fromUcs4(keys.data(), qsizetype(keys.size()));
    return n == 1 ? text + QStringLiteral("\n Suggestion: use index finger") : text;
}
} // namespace

// A running game goes on with its deck; the new level counts from the next GO. A bonus round
// cannot go on once its keys go to the game, so it ends first, without points. The command acts
// on what it finds when its box closes: a name entry that began behind the box stays open.
void GameWindow::chooseLevel(int level)
{
    const GameEndWatch watch(state);
    platform().dialogs->messageBox(keySetText(state.settings.keyboardLayout, level), QStringLiteral("Key Set"));

    const uint16_t id = static_cast<uint16_t>(cmUserKey + level);
    platform().menu->check(state.settings.checkedLevelItem, false);
    platform().menu->check(id, true);
    state.settings.checkedLevelItem = id;

    state.settings.keySource = KeySource::PredefinedSets;
    state.settings.startLevel = level;
    if (watch.gameEndedBehindTheBox())
        return;
    leaveHighScoreList(*this);
    state.play.keyReceiver = KeyReceiver::Game;
    perform(*this, endBonusRoundWithoutPoints(state, platform().clock->tickCount()));
}

} // namespace kelvoro
