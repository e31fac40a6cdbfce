// Key Sets, User Key Set: typing the player's own set, its echo, and what it does to a game.
#include "core/command_ids.h"
#include "core/deck.h"
#include "core/game_state.h"
#include "shell/command_routing.h"
#include "tests/support/game_fixture.h"

#include <QRect>
#include <algorithm>
#include <set>
#include <vector>

namespace kelvoro {
namespace {

using namespace testing;

// Opens the entry of the player's own key set by command, feeds it character codes through
// typeKey, and checks the deck, the pixels of the echo and who receives the keys. The receiver is
// OwnKeySetEntry from the command until Enter (13) or the 95th character, then Game again. Draws
// come after fillDeckForGameStart, which prepares the typed deck for a game. The colour is cut to
// 24 bits because pixel() yields no alpha.
const QRgb background = qRgb(40, 90, 160) & 0xffffff;

class UserKeySet : public GameFixture {
protected:
    // A plain background, so that closing the entry shows where the box was.
    UserKeySet()
    {
        // The window's pictures must be loaded first, since the next line replaces the image that
        // the background pointer holds.
        setUpWindow();
        *window->art().background = QImage(640, 450, QImage::Format_RGB32);
        window->art().background->fill(background);
    }

    void type(const std::vector<uint16_t>& keys)
    {
        // Each key goes to whoever receives keys at that moment, so codes after a 13 would no
        // longer reach the entry.
        for (uint16_t key : keys)
            game->typeKey(key);
    }
    std::vector<int16_t> deck() const { return {state.deck.cards, state.deck.cards + state.deck.size}; }

    // The echo cell of a character centred on x with its top at y.
    bool hasColourIn(QRgb colour, const QRect& area) const
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (pixel(x, y) == colour)
                    return true;
        return false;
    }
    // Echoed characters stand 18 pixels apart, so a cell 17 wide never takes in a neighbour:
    // centre 26 covers 18 to 34, centre 44 covers 36 to 52.
    static QRect echoCell(int x, int y) { return {x - 8, y, 17, 18}; }
};

TEST_F(UserKeySet, OpensABlackBoxWithThePrompt)
{
    routeCommand(*game, cmUserKey);
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::OwnKeySetEntry);
    EXPECT_EQ(pixel(16, 118), black);
    EXPECT_EQ(pixel(630, 187), black);
    EXPECT_TRUE(hasColourIn(green, QRect(40, 170, 560, 18)));
    EXPECT_EQ(fake.menu.checked, (std::set<uint16_t>{cmModerate, cmLevel1, cmSoundOn, cmFollowDesktop, cmShapeAnsi}));
}

TEST_F(UserKeySet, TypedCharactersBecomeTheDeckOfTheNextGame)
{
    // Any level but 1 will do: it shows that a finished entry sets the start level back to 1.
    state.settings.startLevel = 7;
    routeCommand(*game, cmUserKey);
    type({'a', 's', 'd', 'f', 13});
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::Game);
    EXPECT_EQ(state.settings.keySource, KeySource::OwnSet);
    EXPECT_EQ(state.settings.startLevel, 1);
    EXPECT_EQ(deck(), (std::vector<int16_t>{97, 115, 100, 102}));

    fillDeckForGameStart(state);
    // Each pass must deal all four cards once, in any order; the second shows that a used-up deck
    // starts over.
    for (int pass = 0; pass < 2; ++pass) {
        std::multiset<int16_t> drawn;
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(drawNextTarget(state));
            drawn.insert(static_cast<int16_t>(state.play.target));
        }
        EXPECT_EQ(drawn, (std::multiset<int16_t>{97, 100, 102, 115}));
    }
}

TEST_F(UserKeySet, ARepeatedCharacterComesUpAsOftenAsTyped)
{
    routeCommand(*game, cmUserKey);
    type({'a', 'a', 'b', 13});
    EXPECT_EQ(deck(), (std::vector<int16_t>{97, 97, 98}));
    fillDeckForGameStart(state);
    std::multiset<int16_t> drawn;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(drawNextTarget(state));
        drawn.insert(static_cast<int16_t>(state.play.target));
    }
    EXPECT_EQ(drawn.count(97), 2u);
    EXPECT_EQ(drawn.count(98), 1u);
}

TEST_F(UserKeySet, EchoesInThreeLinesOf33AndClosesAfterThe95th)
{
    routeCommand(*game, cmUserKey);
    type(std::vector<uint16_t>(33, 'x'));
    EXPECT_FALSE(hasColourIn(yellow, echoCell(26, 134)));
    game->typeKey('y');
    EXPECT_TRUE(hasColourIn(yellow, echoCell(26, 134)));
    EXPECT_TRUE(hasColourIn(yellow, echoCell(602, 116)));

    type(std::vector<uint16_t>(60, 'z'));
    EXPECT_TRUE(hasColourIn(yellow, echoCell(512, 152)));
    EXPECT_FALSE(hasColourIn(yellow, echoCell(530, 152)));
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::OwnKeySetEntry);

    game->typeKey('w');
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::Game);
    EXPECT_EQ(state.deck.size, 95);
    EXPECT_EQ(state.deck.cards[33], 'y');
    EXPECT_EQ(state.deck.cards[94], 'w');
    // Both points lay inside the black box, so the background colour here means that closing
    // erased it.
    EXPECT_EQ(pixel(20, 150), background);
    EXPECT_EQ(pixel(300, 150), background);
}

TEST_F(UserKeySet, IgnoresCodesOutsideThePrintableCharacters)
{
    routeCommand(*game, cmUserKey);
    // 31 and 127 lie just outside the printable range of 32 to 126. Backspace (8) must not remove
    // the 'k', nor Escape (27) close the entry.
    type({'k', 8, 9, 27, 31, 127, 200, 'l'});
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::OwnKeySetEntry);
    game->typeKey(13);
    EXPECT_EQ(deck(), (std::vector<int16_t>{'k', 'l'}));
}

TEST_F(UserKeySet, ASecondEntryStartsEmpty)
{
    routeCommand(*game, cmUserKey);
    type({'a', 'b', 13});
    routeCommand(*game, cmUserKey);
    type({'c', 13});
    EXPECT_EQ(deck(), (std::vector<int16_t>{'c'}));
}

TEST_F(UserKeySet, EnterBeforeAnyCharacterKeepsTheKeySetThatWasThere)
{
    // Level commands have consecutive ids, so this is level 5. Clearing the boxes afterwards
    // leaves only the empty entry's message to be counted.
    routeCommand(*game, cmLevel1 + 5 - 1);
    fake.dialogs.boxes.clear();
    routeCommand(*game, cmUserKey);
    game->typeKey(13);
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::Game);
    EXPECT_EQ(state.settings.keySource, KeySource::PredefinedSets);
    EXPECT_EQ(state.settings.startLevel, 5);
    ASSERT_EQ(fake.dialogs.boxes.size(), 1u);

    routeCommand(*game, cmUserKey);
    type({'g', 'h', 13});
    // The same empty entry again, now with an own set to keep instead of a predefined one.
    routeCommand(*game, cmUserKey);
    game->typeKey(13);
    EXPECT_EQ(state.settings.keySource, KeySource::OwnSet);
    EXPECT_EQ(deck(), (std::vector<int16_t>{'g', 'h'}));
    fillDeckForGameStart(state);
    EXPECT_TRUE(drawNextTarget(state));
}

TEST_F(UserKeySet, EndsARunningGameBeforeTheEntry)
{
    state.play.running = true;
    state.play.paused = true;
    state.play.over = false;
    fake.timers.start(targetTimer, 1000);
    routeCommand(*game, cmUserKey);
    EXPECT_FALSE(state.play.running);
    EXPECT_FALSE(state.play.paused);
    EXPECT_FALSE(fake.timers.isRunning(targetTimer));
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::OwnKeySetEntry);
}

TEST_F(UserKeySet, EndsABonusRoundAndPutsThePlayersSetBack)
{
    routeCommand(*game, cmUserKey);
    type({'q', 'w', 13});
    state.play.running = true;
    state.play.over = false;
    state.play.inBonusRound = true;
    state.play.keyReceiver = KeyReceiver::BonusRound;
    // Builds a bonus round by hand: the player's set goes to deck.saved while the cards hold the
    // 33 characters of the bonus line.
    state.deck.savedSize = state.deck.size;
    std::copy_n(state.deck.cards, state.deck.size, state.deck.saved);
    state.deck.size = 33;
    std::fill_n(state.deck.cards, 33, int16_t('q'));
    fake.timers.start(bonusTimer, 100);

    routeCommand(*game, cmUserKey);
    EXPECT_FALSE(state.play.inBonusRound);
    EXPECT_FALSE(state.play.running);
    EXPECT_FALSE(fake.timers.isRunning(bonusTimer));
    // Enter on an empty entry keeps the deck as it is, so this shows the restored set; without the
    // restore it would be 33 times 'q'.
    game->typeKey(13);
    EXPECT_EQ(deck(), (std::vector<int16_t>{'q', 'w'}));
}

TEST_F(UserKeySet, TakesTheKeysFromTheHighScoreList)
{
    state.play.keyReceiver = KeyReceiver::HighScoreList;
    routeCommand(*game, cmUserKey);
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::OwnKeySetEntry);
}

} // namespace
} // namespace kelvoro
