// Drives the game window with long random runs of every kind of event: characters of any 16-bit
// code, clicks anywhere (button borders included), timer events, menu commands and dialog
// answers. After every event the game's state must still make sense. Seeded and bounded:
// KELVORO_FUZZ_SEED and KELVORO_FUZZ_EVENTS choose a longer run.
#include "core/command_ids.h"
#include "core/deck.h"
#include "core/game_state.h"
#include "core/key_map.h"
#include "core/record_image.h"
#include "shell/command_routing.h"
#include "tests/support/game_fixture.h"

#include <QFile>
#include <random>
#include <sstream>

namespace kelvoro::testing {
namespace {

class EventFuzz : public GameFixture {
protected:
    EventFuzz()
    {
        seed = qEnvironmentVariableIntValue("KELVORO_FUZZ_SEED");
        if (seed == 0)
            seed = 20261215;
        const int requested = qEnvironmentVariableIntValue("KELVORO_FUZZ_EVENTS");
        events = requested > 0 ? requested : 20000;
        rng.seed(seed);
        setUpWindow();
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(int percent) { return pick(100) < percent; }

    // Mostly what a player would type (the target, the next bonus character, the keys of the
    // level), sometimes any code at all; a careful player almost never strays.
    uint16_t character()
    {
        if (chance(15))
            return static_cast<uint16_t>(pick(0x10000));
        if (chance(10))
            return static_cast<uint16_t>(chance(50) ? 13 : 8);
        if (state.play.keyReceiver == KeyReceiver::BonusRound && state.play.bonusPosition < state.deck.size && chance(80))
            return static_cast<uint16_t>(state.deck.cards[state.play.bonusPosition]);
        if (chance(60))
            return static_cast<uint16_t>(state.play.target + key_offset);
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

    void command()
    {
        // Mostly the menu's own ids, Statistics included; now and then any id at all.
        const uint16_t id = chance(90) ? static_cast<uint16_t>(cm_user_define + pick(cm_statistics - cm_user_define + 1))
                                       : static_cast<uint16_t>(pick(300));
        if (id == cm_user_define)
            fake.dialogs.speedAnswers.push_back(chance(20) ? QString() : speedAnswer());
        routeCommand(*window, id);
    }

    void timerEvent()
    {
        std::vector<uint16_t> running;
        for (const auto& [id, period] : fake.timers.running)
            running.push_back(id);
        if (running.empty() || chance(3))
            window->EvTimer(static_cast<uint16_t>(pick(0x10000))); // an id the game never started
        else
            window->EvTimer(running[pick(static_cast<int>(running.size()))]);
    }

    // A player who starts a game and types each target once, and each bonus character in turn.
    void carefulEvent()
    {
        if (!state.play.running)
            window->EvLButtonDown(0, QPoint(30, 313));
        else if (state.play.keyReceiver == KeyReceiver::BonusRound && state.play.bonusPosition < state.deck.size && chance(90))
            window->EvChar(static_cast<uint16_t>(state.deck.cards[state.play.bonusPosition]), 1, 0);
        else if (state.play.keyReceiver == KeyReceiver::Game && state.play.targetOpen && chance(97))
            window->EvChar(static_cast<uint16_t>(state.play.target + key_offset), 1, 0);
        else if (state.play.keyReceiver == KeyReceiver::OwnKeySetEntry || state.play.keyReceiver == KeyReceiver::HighScoreList)
            window->EvChar(13, 1, 0);
        else
            timerEvent();
    }

    void wildEvent()
    {
        const int kind = pick(100);
        if (kind < 50)
            window->EvChar(character(), 1, 0);
        else if (kind < 85)
            timerEvent();
        else if (kind < 96)
            window->EvLButtonDown(0, click());
        else
            command();
    }

    // Careful stretches take turns with wild ones, so that both the deep states (bonus rounds,
    // high levels) and the odd ones are reached.
    void oneEvent(long i)
    {
        if ((i / 3000) % 2 == 0)
            carefulEvent();
        else
            wildEvent();
    }

    // What must hold after every event; empty when all is well.
    std::string broken() const
    {
        std::ostringstream why;
        const int receiver = static_cast<int>(state.play.keyReceiver);
        if (receiver < static_cast<int>(KeyReceiver::Game) || receiver > static_cast<int>(KeyReceiver::HighScoreList))
            why << "key receiver " << receiver << "; ";
        for (uint16_t flag : {state.play.running, state.play.paused, state.play.over, state.play.aborted, state.play.inBonusRound, state.play.titlePending, state.play.typedRight})
            if (flag > 1)
                why << "a flag holds " << flag << "; ";
        if (state.deck.size < 0 || state.deck.size > deck_capacity || state.deck.cardsLeft < 0 || state.deck.cardsLeft > deck_capacity)
            why << "deck counts " << state.deck.size << "/" << state.deck.cardsLeft << "; ";
        if (fake.timers.isRunning(target_timer) && (state.deck.cardsLeft < 1 || state.deck.cardsLeft > state.deck.size))
            why << "a running game with cards left " << state.deck.cardsLeft << " of " << state.deck.size << "; ";
        for (int i = 0; i < state.deck.size && i < deck_capacity; ++i)
            if (keyIndex(static_cast<unsigned>(state.deck.cards[i])) < 0)
                why << "deck entry " << state.deck.cards[i] << "; ";
        for (int16_t k : {state.play.target, state.play.shownTarget, state.play.lastTyped})
            if (k < 0 || k >= key_count)
                why << "character index " << k << "; ";
        if (state.play.accuracy < 0 || state.play.accuracy > 100 || state.play.colourPhase < 0 || state.play.colourPhase > 3)
            why << "accuracy " << state.play.accuracy << ", colour phase " << state.play.colourPhase << "; ";
        if (state.play.bonusPosition < 0 || state.play.bonusPosition > 33 || state.nameEntry.length < 0 || state.nameEntry.length > 10)
            why << "bonus position " << state.play.bonusPosition << ", name length " << state.nameEntry.length << "; ";
        return why.str();
    }

    // The record file, whenever it exists, is whole and passes its check.
    std::string recordBroken() const
    {
        QFile file(QString::fromLatin1(record_file_name));
        if (!file.exists())
            return {};
        if (!file.open(QIODevice::ReadOnly))
            return "record file unreadable";
        const QByteArray bytes = file.readAll();
        if (bytes.size() != static_cast<int>(record_size))
            return "record file of " + std::to_string(bytes.size()) + " bytes";
        int32_t scores[place_count];
        char names[place_count][name_size];
        if (!unpackRecord(recordImage(reinterpret_cast<const uint8_t*>(bytes.constData()), record_size), scores, names))
            return "record file fails its check";
        return {};
    }

    std::mt19937_64 rng;
    unsigned seed = 0;
    long events = 0;
};

TEST_F(EventFuzz, RandomEventsKeepTheGameConsistent)
{
    long levelsReached = 0, bonusRounds = 0;
    for (long i = 0; i < events; ++i) {
        const int16_t levelBefore = state.play.level;
        const uint16_t bonusBefore = state.play.inBonusRound;
        oneEvent(i);
        levelsReached += state.play.level > levelBefore;
        bonusRounds += state.play.inBonusRound > bonusBefore;
        const std::string why = broken();
        ASSERT_TRUE(why.empty()) << "after event " << i << " (seed " << seed << "): " << why;
        if (i % 500 == 0 || i == events - 1) {
            const std::string file = recordBroken();
            ASSERT_TRUE(file.empty()) << "after event " << i << " (seed " << seed << "): " << file;
        }
    }
    std::printf("[ fuzzed ] %ld events, seed %u: %ld level changes, %ld bonus rounds\n", events, seed, levelsReached,
                bonusRounds);
    // A run that never got into a game would prove little.
    EXPECT_GT(fake.timers.starts[target_timer], 0);
    EXPECT_GT(levelsReached, 0);
    EXPECT_GT(bonusRounds, 0);
}

} // namespace
} // namespace kelvoro::testing
