// Seeded random runs of every kind of event a player, the clock or the menu can give the game:
// characters of any 16-bit code, clicks anywhere (button borders included), timer events, menu
// commands and the speed dialog's answers. Careful stretches, in which a player starts a game and
// types each target once, take turns with wild ones, so that both the deep states (bonus rounds,
// high levels) and the odd ones are reached. The event fuzzer and the golden master share it.
#pragma once

#include "core/command_ids.h"
#include "core/deck.h"
#include "core/game_state.h"
#include "core/key_map.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <vector>

namespace kelvoro::testing {

struct RandomEvent {
    enum class Kind { Key, Click, Timer, Command };
    Kind kind = Kind::Key;
    uint16_t code = 0;   // the character, the timer id or the command id
    QPoint point;        // where a click lands
    // For the User Define command: the answer its speed dialog is to get; a null string cancels.
    std::optional<QString> speedAnswer;
};

class RandomEvents {
public:
    // Careful and wild stretches of `stretch` events take turns, a careful one first.
    explicit RandomEvents(unsigned seed, long stretch = 3000) : stretch(stretch) { rng.seed(seed); }

    // The event number `i` of the run, chosen from the game as it stands and its running timers.
    RandomEvent next(long i, const GameState& state, const std::vector<uint16_t>& runningTimers)
    {
        return (i / stretch) % 2 == 0 ? carefulEvent(state, runningTimers) : wildEvent(state, runningTimers);
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(int percent) { return pick(100) < percent; }

    static RandomEvent key(int code) { return {RandomEvent::Kind::Key, static_cast<uint16_t>(code), {}, {}}; }

    // Mostly what a player would type (the target, the next bonus character, the keys of the
    // level), sometimes any code at all; a careful player almost never strays.
    uint16_t character(const GameState& state)
    {
        if (chance(15))
            return static_cast<uint16_t>(pick(0x10000));
        if (chance(10))
            return static_cast<uint16_t>(chance(50) ? 13 : 8);
        if (state.play.keyReceiver == KeyReceiver::BonusRound && state.play.bonusPosition < state.deck.size && chance(80))
            return static_cast<uint16_t>(state.deck.cards[state.play.bonusPosition]);
        if (chance(60))
            return state.play.target;
        return static_cast<uint16_t>(32 + pick(95));
    }

    QPoint click()
    {
        // The buttons and their border lines most of the time, anywhere the rest.
        static const QRect blocks[] = {{8, 303, 53, 22}, {7, 335, 53, 21}, {8, 367, 53, 21}, {7, 410, 53, 31}};
        if (chance(70)) {
            const QRect& b = blocks[pick(4)];
            return {b.left() + pick(b.width()), b.top() + pick(b.height())};
        }
        return {pick(700) - 30, pick(520) - 35};
    }

    QString speedAnswer()
    {
        static const char* const answers[] = {"5", "1500", "0", "-200", "40000", "abc", "  250x", "", "99999999999"};
        return QString::fromLatin1(answers[pick(std::size(answers))]);
    }

    RandomEvent command()
    {
        // Mostly the menu's own ids, Statistics included; now and then any id at all.
        const uint16_t id = chance(90) ? static_cast<uint16_t>(cmUserDefine + pick(cmStatistics - cmUserDefine + 1))
                                       : static_cast<uint16_t>(pick(300));
        RandomEvent event{RandomEvent::Kind::Command, id, {}, {}};
        if (id == cmUserDefine)
            event.speedAnswer = chance(20) ? QString() : speedAnswer();
        return event;
    }

    RandomEvent timerEvent(const std::vector<uint16_t>& running)
    {
        if (running.empty() || chance(3)) // an id the game never started
            return {RandomEvent::Kind::Timer, static_cast<uint16_t>(pick(0x10000)), {}, {}};
        return {RandomEvent::Kind::Timer, running[pick(static_cast<int>(running.size()))], {}, {}};
    }

    RandomEvent carefulEvent(const GameState& state, const std::vector<uint16_t>& running)
    {
        const Play& play = state.play;
        if (!play.running)
            return {RandomEvent::Kind::Click, 0, QPoint(30, 313), {}};
        if (play.keyReceiver == KeyReceiver::BonusRound && play.bonusPosition < state.deck.size && chance(90))
            return key(state.deck.cards[play.bonusPosition]);
        if (play.keyReceiver == KeyReceiver::Game && play.targetOpen && chance(97))
            return key(play.target);
        if (play.keyReceiver == KeyReceiver::OwnKeySetEntry || play.keyReceiver == KeyReceiver::HighScoreList)
            return key(13);
        return timerEvent(running);
    }

    RandomEvent wildEvent(const GameState& state, const std::vector<uint16_t>& running)
    {
        const int kind = pick(100);
        if (kind < 50)
            return key(character(state));
        if (kind < 85)
            return timerEvent(running);
        if (kind < 96)
            return {RandomEvent::Kind::Click, 0, click(), {}};
        return command();
    }

    std::mt19937_64 rng;
    long stretch;
};

} // namespace kelvoro::testing
