/*
 * Carries out the menu's settings commands. Simple choices change the settings at once and return
 * the menu marks, while those that open a box finish in a continuation, which works on the state
 * as it is when the box closes. Speed changes set chosenPeriod and targetPeriod together and
 * refresh the key gauges. delayFromText and keySetText convert between settings and the text the
 * boxes take or show.
 */
#include "core/commands.h"

#include "core/adaptive_play.h"
#include "core/bonus_round.h"
#include "core/command_ids.h"
#include "core/game_state.h"
#include "core/high_scores.h"
#include "core/key_gauges.h"
#include "core/key_sets.h"
#include "core/level_keys.h"
#include "core/player_texts.h"

namespace kelvoro {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

} // namespace

Outcome chooseSpeed(GameState& state, uint16_t command)
{
    struct Speed {
        uint16_t command;
        int16_t periodMs;
    };
    static constexpr Speed speeds[] = {
        {cmVerySlow, 3000}, {cmSlow, 2000}, {cmModerate, 1000}, {cmFast, 750}, {cmVeryFast, 500}};
    Settings& settings = state.settings;
    for (const Speed& speed : speeds)
        if (speed.command == command) {
            // Built before checkedSpeedItem is overwritten, since it needs the old item to
            // uncheck.
            Outcome outcome{{MarkMenuItem{settings.checkedSpeedItem, false}, MarkMenuItem{command, true}}, {}};
            settings.checkedSpeedItem = command;
            settings.chosenPeriod = settings.targetPeriod = speed.periodMs;
            // A key's confidence is measured against the speed.
            showKeyGaugesWhenDue(state, outcome.effects);
            return outcome;
        }
    return {};
}

Outcome chooseOwnSpeed(GameState&)
{
    return {{AskSpeed{BoxTexts::speedCaption(), QStringLiteral("5"),
                      [](GameState& after, const std::optional<QString>& answer) {
                          Outcome answered;
                          // Cancel arrives as no answer, and the outcome then stays empty.
                          if (answer) {
                              after.settings.chosenPeriod = after.settings.targetPeriod = delayFromText(*answer);
                              showKeyGaugesWhenDue(after, answered.effects);
                          }
                          return answered;
                      }}},
            {}};
}

Outcome chooseSound(GameState& state, bool on)
{
    state.settings.soundOn = on;
    return {{MarkMenuItem{on ? cmSoundOff : cmSoundOn, false}, MarkMenuItem{on ? cmSoundOn : cmSoundOff, true}}, {}};
}

Outcome chooseLevel(GameState& state, int level)
{
    // Taken before the box opens, so the continuation can tell a game that was already over from
    // one that ended behind the box.
    const bool wasOver = state.play.over;
    Outcome outcome{{ShowMessage{keySetText(state.layouts(state.settings.layoutChoice), level), BoxTexts::keySetCaption()}}, {}};
    outcome.then = [level, wasOver](GameState& after, uint32_t nowMs) {
        Settings& settings = after.settings;
        // LEVEL 3 gives 108 + 3 = 111.
        const uint16_t command = static_cast<uint16_t>(cmUserKey + level);
        Outcome marks{{MarkMenuItem{settings.checkedLevelItem, false}, MarkMenuItem{command, true}}, {}};
        // Has to come before keySource changes, because leaveAdaptive does nothing unless the
        // source is still Adaptive.
        leaveAdaptive(after, marks.effects);
        settings.checkedLevelItem = command;
        settings.keySource = KeySource::PredefinedSets;
        settings.startLevel = static_cast<int16_t>(level);
        if (!wasOver && after.play.over) // the game ended behind the box
            return marks;
        // The order matters: the high score list is left first, then the game takes the keyboard,
        // and last a bonus round still under way ends, which can change the level.
        return andThen(after, nowMs, std::move(marks), [](GameState& leaving, uint32_t now) {
            return andThen(leaving, now, leaveHighScoreList(leaving), [](GameState& left, uint32_t later) {
                left.play.keyReceiver = KeyReceiver::Game;
                return endBonusRoundWithoutPoints(left, later);
            });
        });
    };
    return outcome;
}

Outcome chooseLanguage(GameState& state, const QString& language)
{
    if (state.play.running) {
        state.settings.languageAtNextGo = language;
        return {};
    }
    // Drops a choice still waiting from an earlier game, which would otherwise remain set for the
    // next GO.
    state.settings.languageAtNextGo.reset();
    return {{UseLanguage{language}}, {}};
}

int16_t delayFromText(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    // Either sign is consumed, but only a minus is remembered; a second sign ends the number, so
    // "--5" gives 0.
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    // The sum wraps in 16 unsigned bits, so any number of digits is safe.
    uint16_t value = 0;
    // 70000 leaves 70000 - 65536 = 4464.
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = static_cast<uint16_t>(value * 10u + (text[i].unicode() - u'0'));
    if (negative)
        value = static_cast<uint16_t>(0u - value);
    // Values from 32768 up come out negative: 40000 becomes -25536, and "-5", held as 65531,
    // becomes -5 again.
    return static_cast<int16_t>(value);
}

QString keySetText(const LayoutInForce& layout, int level)
{
    // The last level has a fixed text instead of a list of its characters.
    if (level == levelCount)
        return BoxTexts::allKeys();
    const std::u32string keys = levelCharacters(*layout.characters, layout.shape, level);
    const QString text = BoxTexts::levelKeys(QString::fromUcs4(keys.data(), qsizetype(keys.size())));
    return level == 1 ? text + u'\n' + BoxTexts::indexFingerSuggestion() : text;
}

} // namespace kelvoro
