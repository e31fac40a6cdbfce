// Drives the game window with long random runs of every kind of event (tests/support/random_events.h).
// After every event the game's state must still make sense. Seeded and bounded:
// KELVORO_FUZZ_SEED and KELVORO_FUZZ_EVENTS choose a longer run.
#include "core/command_ids.h"
#include "core/deck.h"
#include "core/game_state.h"
#include "core/key_map.h"
#include "core/record_image.h"
#include "tests/support/game_fixture.h"
#include "tests/support/perform_event.h"

#include <QFile>
#include <optional>
#include <sstream>

namespace kelvoro::testing {
namespace {

class EventFuzz : public GameFixture {
protected:
    // The seed and the event count are settled before the source is built from the seed. An unset
    // or unreadable variable reads as 0, so 0 selects the default seed and can't be asked for; a
    // count of 0 or less likewise gives 20000.
    EventFuzz()
    {
        seed = qEnvironmentVariableIntValue("KELVORO_FUZZ_SEED");
        if (seed == 0)
            seed = 20261215;
        const int requested = qEnvironmentVariableIntValue("KELVORO_FUZZ_EVENTS");
        events = requested > 0 ? requested : 20000;
        source.emplace(seed);
        setUpWindow();
    }

    // The source is handed the current state and the timers running now, so each event is chosen
    // after the effects of the one before it.
    void oneEvent(long i)
    {
        performEvent(*game, fake.dialogs, source->next(i, state, runningTimerIds(fake.timers)));
    }

    // What must hold after every event; empty when all is well.
    std::string broken() const
    {
        // Every broken rule is added to the text, without stopping at the first, so one failure
        // shows the whole damage.
        std::ostringstream why;
        const int receiver = static_cast<int>(state.play.keyReceiver);
        // Compared as integers so that a value outside the enum is caught. The range takes Game as
        // the lowest receiver and HighScoreList as the highest; one added outside them would be
        // reported here.
        if (receiver < static_cast<int>(KeyReceiver::Game) || receiver > static_cast<int>(KeyReceiver::HighScoreList))
            why << "key receiver " << receiver << "; ";
        for (uint16_t flag : {state.play.running, state.play.paused, state.play.over, state.play.aborted, state.play.inBonusRound, state.play.titlePending, state.play.typedRight})
            if (flag > 1)
                why << "a flag holds " << flag << "; ";
        // With no game running, cardsLeft only has to fit the array. While the target timer runs,
        // the stricter rule below applies: with 7 cards, 1 to 7 may be left, never 0, because the
        // last draw of a pass starts the next.
        if (state.deck.size < 0 || state.deck.size > deckCapacity || state.deck.cardsLeft < 0 || state.deck.cardsLeft > deckCapacity)
            why << "deck counts " << state.deck.size << "/" << state.deck.cardsLeft << "; ";
        if (fake.timers.isRunning(targetTimer) && (state.deck.cardsLeft < 1 || state.deck.cardsLeft > state.deck.size))
            why << "a running game with cards left " << state.deck.cardsLeft << " of " << state.deck.size << "; ";
        // Targets are characters a layout types: no control characters, nothing beyond Unicode.
        const auto printable = [](char32_t c) { return c >= 32 && c != 127 && (c < 0x80 || c >= 0xa0) && c <= 0x10ffff; };
        // The second bound matters because a size already reported as too large still reaches this
        // loop, which would then read past the array.
        for (int i = 0; i < state.deck.size && i < deckCapacity; ++i)
            if (!printable(state.deck.cards[i]))
                why << "deck entry " << int(state.deck.cards[i]) << "; ";
        for (char32_t k : {state.play.target, state.play.shownTarget, state.play.lastTyped})
            if (!printable(k))
                why << "character " << int(k) << "; ";
        if (state.play.accuracy < 0 || state.play.accuracy > 100 || state.play.colourPhase < 0 || state.play.colourPhase > 3)
            why << "accuracy " << state.play.accuracy << ", colour phase " << state.play.colourPhase << "; ";
        if (state.play.bonusPosition < 0 || state.play.bonusPosition > 33 || state.nameEntry.length < 0 || state.nameEntry.length > 10)
            why << "bonus position " << state.play.bonusPosition << ", name length " << state.nameEntry.length << "; ";
        return why.str();
    }

    // The record file, whenever it exists, is whole and passes its check.
    std::string recordBroken() const
    {
        QFile file(QString::fromLatin1(recordFileName));
        if (!file.exists())
            return {};
        if (!file.open(QIODevice::ReadOnly))
            return "record file unreadable";
        const QByteArray bytes = file.readAll();
        // The length is checked before unpacking, since recordImage is told to expect recordSize
        // bytes and a shorter file would be read past its end.
        if (bytes.size() != static_cast<int>(recordSize))
            return "record file of " + std::to_string(bytes.size()) + " bytes";
        int32_t scores[placeCount];
        char names[placeCount][nameSize];
        // Only the verdict counts; the unpacked scores and names are dropped.
        if (!unpackRecord(recordImage(reinterpret_cast<const uint8_t*>(bytes.constData()), recordSize), scores, names))
            return "record file fails its check";
        return {};
    }

    std::optional<RandomEvents> source;
    unsigned seed = 0;
    long events = 0;
};

TEST_F(EventFuzz, RandomEventsKeepTheGameConsistent)
{
    long levelsReached = 0, bonusRounds = 0;
    for (long i = 0; i < events; ++i) {
        // Taken before the event so that only rises are counted: a bonus flag going from 0 to 1
        // adds one round, while its return to 0, or a drop in level, adds nothing.
        const int16_t levelBefore = state.play.level;
        const uint16_t bonusBefore = state.play.inBonusRound;
        oneEvent(i);
        levelsReached += state.play.level > levelBefore;
        bonusRounds += state.play.inBonusRound > bonusBefore;
        const std::string why = broken();
        ASSERT_TRUE(why.empty()) << "after event " << i << " (seed " << seed << "): " << why;
        // The record check reads a file, so it runs on every 500th event and on the last: 41 times
        // in a run of 20000.
        if (i % 500 == 0 || i == events - 1) {
            const std::string file = recordBroken();
            ASSERT_TRUE(file.empty()) << "after event " << i << " (seed " << seed << "): " << file;
        }
    }
    std::printf("[ fuzzed ] %ld events, seed %u: %ld level changes, %ld bonus rounds\n", events, seed, levelsReached,
                bonusRounds);
    // A run that never got into a game would prove little.
    EXPECT_GT(fake.timers.starts[targetTimer], 0);
    // These need a run long enough to get that far, so a very small KELVORO_FUZZ_EVENTS can fail
    // here with the game's state intact.
    EXPECT_GT(levelsReached, 0);
    EXPECT_GT(bonusRounds, 0);
}

} // namespace
} // namespace kelvoro::testing
