// The high-score table: insertion, the list, the name entry and the reset.
#include "core/game_state.h"
#include "core/high_score_table.h"
#include "core/high_scores.h"
#include "core/record_keeping.h"
#include "screens/effect_runner.h"
#include "shell/command_routing.h"
#include "tests/scores_support.h"
#include "tests/support/game_fixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace kelvoro::testing {
namespace {

// Drives the table through commands, keys, timer ticks and performed effects, then checks three
// results: the table in memory, the bytes in the record file and the colours in the window. The
// fixture paints the background in one flat colour, so that text, cursor and restored scenery can
// be told apart by counting pixels. A new score enters the table the file holds, so a test that
// resets the table in memory must also write it before entering a score.
const QRgb scenery = qRgb(20, 90, 60) & RGB_MASK; // stands in for the background picture

// The rows where the list's texts lie.
const QRect titleBand(190, 35, 260, 36);
const QRect noticeBand(190, 335, 260, 24);
const QRect promptBand(190, 360, 260, 24);

// Inside this namespace the fixture hides the game's type of the same name, so the tests must
// write kelvoro::HighScoreTable for the table itself.
class HighScoreTable : public GameFixture {
protected:
    HighScoreTable()
    {
        setUpWindow();
        *window->art().background = QImage(640, 450, QImage::Format_RGB32);
        window->art().background->fill(scenery);
        // Drops boxes shown so far, so that a later check for no boxes speaks only of the test's
        // own steps.
        fake.dialogs.boxes.clear();
        // Holders A to J, one per place, make it visible which rows an insertion moves.
        for (int i = 0; i < placeCount; ++i)
            std::strcpy(state.table.holders[i], std::string(1, char('A' + i)).c_str());
    }

    // As the window hands them over, which asks the text font whether it draws each character.
    void type(const std::vector<uint16_t>& keys)
    {
        for (uint16_t key : keys)
            game->typeKey(key);
    }

    // For ASCII text only, since each char becomes one key code; other letters are given as
    // numeric codes.
    static std::vector<uint16_t> keys(const char* text)
    {
        return std::vector<uint16_t>(text, text + std::strlen(text));
    }

    // The name entry that a game over with a qualifying score opens.
    int16_t enterScore(int32_t value)
    {
        state.play.score = value;
        state.play.awaitingName = true;
        perform(enterQualifyingScore(state));
        // Performing the effects can end the wait for a name; -1 then tells the caller that no
        // entry is open.
        return state.play.awaitingName ? state.nameEntry.place : int16_t(-1);
    }

    std::vector<std::string> holders() const { return {std::begin(state.table.holders), std::end(state.table.holders)}; }

    int count(const QRect& area, QRgb colour) const { return countPixels(window->picture(), area, colour); }
};

struct Insertion {
    int32_t score;
    int16_t place; // index, 0 is place 1
    std::vector<int32_t> scores;
    std::vector<std::string> holders;
};

TEST_F(HighScoreTable, NewScoreGoesBelowEveryEqualOrHigherScore)
{
    // The last row, J with 10, drops out each time. A score of 80 lands at index 3, below C's
    // equal 80 at index 2.
    const Insertion cases[] = {
        {11, 9, {100, 90, 80, 70, 60, 50, 40, 30, 20, 11}, {"A", "B", "C", "D", "E", "F", "G", "H", "I", ""}},
        {95, 1, {100, 95, 90, 80, 70, 60, 50, 40, 30, 20}, {"A", "", "B", "C", "D", "E", "F", "G", "H", "I"}},
        {80, 3, {100, 90, 80, 80, 70, 60, 50, 40, 30, 20}, {"A", "B", "C", "", "D", "E", "F", "G", "H", "I"}},
        {150, 0, {150, 100, 90, 80, 70, 60, 50, 40, 30, 20}, {"", "A", "B", "C", "D", "E", "F", "G", "H", "I"}},
    };
    // Taken before the loop, because each case resets the table and with it the holders' names.
    const std::vector<std::string> start = holders();
    for (const Insertion& c : cases) {
        SCOPED_TRACE(c.score);
        state.table = kelvoro::HighScoreTable{};
        for (int i = 0; i < placeCount; ++i)
            std::strcpy(state.table.holders[i], start[i].c_str());
        perform(writeTable(state)); // the new score enters the table the file holds
        state.play.score = c.score;
        perform(enterQualifyingScore(state));
        EXPECT_EQ(state.nameEntry.place, c.place);
        EXPECT_EQ(std::vector<int32_t>(std::begin(state.table.scores), std::end(state.table.scores)), c.scores);
        EXPECT_EQ(holders(), c.holders);
    }
}

TEST_F(HighScoreTable, ListFromTheMenuTakesTheNextKeyOnlyToRedrawTheGameScreen)
{
    routeCommand(*game, 130);
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::HighScoreList);
    EXPECT_EQ(pixel(181, 21), qRgb(255, 0, 0) & 0xffffff);
    EXPECT_EQ(pixel(184, 24), black);
    EXPECT_GT(count(titleBand, qRgb(255, 255, 255)), 50);
    EXPECT_GT(count(QRect(190, 85, 260, 250), cyan), 300);
    EXPECT_GT(count(promptBand, green), 100);
    // The best score's field, right of the list, must have no cyan while the list is up; it
    // returns with the game screen.
    EXPECT_EQ(count(QRect(540, 72, 70, 24), cyan), 0);

    perform(typeInHighScores(state, 'x'));
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::Game);
    // An exact count: all 84000 pixels must be scenery again, so a single leftover of the list
    // fails.
    EXPECT_EQ(count(QRect(180, 100, 280, 300), scenery), 280 * 300); // clear of the number fields
    EXPECT_GT(count(QRect(540, 72, 70, 24), cyan), 20); // the best score's field
    EXPECT_TRUE(fake.dialogs.boxes.empty());
}

struct Typing {
    const char* what;
    std::vector<uint16_t> keys;
    const char* stored;
};

TEST_F(HighScoreTable, NameEntryKeepsTenBytesOfDrawnCharactersUntilEnter)
{
    // The limit counts UTF-8 bytes, not characters. The seven characters with J, 0xf6 and the rest
    // take 1+2+1+1+1+2+2 = 10 bytes and just fit. After nine letters 0xe5 would need bytes 10 and
    // 11, so it is refused whole, and the j after it still fits.
    const Typing cases[] = {
        {"eleven characters", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K'}, "ABCDEFGHIJ"},
        {"Backspace replaces the last", {'A', 'B', 8, 'C'}, "AC"},
        {"Backspace with nothing typed", {8, 8, 'q'}, "q"},
        {"Enter right away", {}, ""},
        {"control codes", {9, 27, 10, 0, 127, 0x85, ' ', '~'}, " ~"},
        {"the player's letters", {'J', 0xf6, 'r', 'g', ' ', 0x416, 0x3a9}, "J\xc3\xb6rg \xd0\x96\xce\xa9"},
        {"a letter the text font does not draw", {'A', 0x4e00, 'B'}, "AB"},
        {"the last letter does not fit whole", {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 0xe5, 'j'}, "abcdefghij"},
        {"Backspace after ten", {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 8, 'x'}, "123456789x"},
    };
    for (const Typing& c : cases) {
        SCOPED_TRACE(c.what);
        state.table = kelvoro::HighScoreTable{};
        perform(writeTable(state));
        state.play.keyReceiver = KeyReceiver::HighScoreList;
        const int16_t p = enterScore(55);
        // 55 goes between 60 at index 4 and 50 at index 5.
        ASSERT_EQ(p, 5);
        EXPECT_EQ(fake.timers.running, (std::map<uint16_t, int16_t>{{4, 500}}));
        type(c.keys);
        EXPECT_TRUE(state.play.awaitingName);
        type({13});
        EXPECT_STREQ(state.table.holders[p], c.stored);
        EXPECT_FALSE(state.play.awaitingName);
        EXPECT_EQ(state.play.keyReceiver, KeyReceiver::HighScoreList);
        EXPECT_TRUE(fake.timers.running.empty());
        // Names start at byte 94, after ten 4-byte scores from byte 54, and take 11 bytes each, so
        // index 5 begins at 149. The zero padding is compared too, so no remains of a longer name
        // may follow a short one.
        EXPECT_EQ(recordBytes().mid(94 + 11 * p, 11), QByteArray(c.stored).leftJustified(11, '\0'));
    }
    EXPECT_TRUE(fake.dialogs.boxes.empty());
}

TEST_F(HighScoreTable, TypedCharactersAppearInTheirCellsWithTheCursorAfterThem)
{
    enterScore(150);
    EXPECT_GT(count(noticeBand, yellow), 50);
    EXPECT_GT(count(promptBand, green), 100);
    EXPECT_EQ(count(QRect(186, 390, 24, 24), cyan), 0); // no cursor before the first blink

    type(keys("WW"));
    // Cells are 24 pixels wide and 198 is the middle of the first, which spans 186 to 209. After
    // two letters the cursor stands at 246, the middle of the third.
    EXPECT_EQ(state.nameEntry.cursorX, 198 + 2 * 24);
    EXPECT_GT(count(QRect(186, 390, 24, 24), cyan), 20);          // the first W
    EXPECT_EQ(count(QRect(235, 390, 22, 23), cyan), 22 * 23);     // the cursor block
    EXPECT_EQ(count(QRect(234, 413, 24, 1), cyan), 0);            // a keystroke's block is 23 high

    type({13});
    EXPECT_EQ(count(QRect(190, 330, 260, 5), black), 260 * 5);
    EXPECT_GT(count(promptBand, yellow), 100);
    EXPECT_EQ(count(noticeBand, yellow), 0);
}

TEST_F(HighScoreTable, BlinkAlternatesTheCursorAndTheNoticeColours)
{
    enterScore(150);
    const QRect cursor(186, 390, 24, 24);
    for (int blink = 0; blink < 4; ++blink) {
        SCOPED_TRACE(blink);
        // Ticks are passed in by hand, so the test waits for no real timer. The first one lights
        // the cursor, and odd blink counts are the lit ones.
        game->tick(blinkTimer);
        EXPECT_EQ(state.nameEntry.blinks, blink + 1);
        const bool lit = blink % 2 == 0;
        // A blink fills the cell's full 24 rows, one more than the block drawn after a keystroke.
        EXPECT_EQ(count(cursor, lit ? cyan : black), 24 * 24);
        EXPECT_GT(count(noticeBand, lit ? yellow : magenta), 50);
        EXPECT_EQ(count(noticeBand, lit ? magenta : yellow), 0);
    }
}

TEST_F(HighScoreTable, ResetWritesTenBlankZeroEntriesAndShowsThem)
{
    routeCommand(*game, 131);
    for (int i = 0; i < placeCount; ++i) {
        EXPECT_EQ(state.table.scores[i], 0);
        EXPECT_STREQ(state.table.holders[i], "");
    }
    // Not only scores and names but all 223 bytes are zero for a blank table.
    EXPECT_EQ(recordBytes(), QByteArray(223, '\0'));
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::HighScoreList);
    EXPECT_GT(count(titleBand, qRgb(255, 255, 255)), 50);
    EXPECT_TRUE(fake.dialogs.boxes.empty());
}

} // namespace
} // namespace kelvoro::testing
