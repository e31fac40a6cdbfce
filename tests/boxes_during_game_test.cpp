// Commands whose box opens while a game runs: the targets tick on behind the box, and a game
// that ends there keeps its name entry for the player.
#include "shell/command_routing.h"
#include "tests/game_test_support.h"

#include "core/command_ids.h"
#include "core/high_score_table.h"

#include <QFile>
#include <cstring>

namespace kelvoro::testing {
namespace {

// Three ways for a box to open during a running game share one test. The test earns 15 points,
// hangs a callback on the fake dialogs that lets 15 seconds pass, and has the fixture send the
// command, so the game ends inside that call. Afterwards it checks that the name entry is still
// open, types a name, and last looks at the command's own result. The values also index the names
// in boxName, so both lists must keep one order.
enum class Box { LevelCommand, UserDefine, ResetWithAFailedWrite };

std::string boxName(const ::testing::TestParamInfo<Box>& info)
{
    const char* names[] = {"LevelCommand", "UserDefine", "ResetWithAFailedWrite"};
    return names[static_cast<int>(info.param)];
}

class GameEndsBehindABox : public GameTest, public ::testing::WithParamInterface<Box> {
protected:
    void openBox(Box box)
    {
        switch (box) {
        case Box::LevelCommand:
            // Level ids follow one another from cmLevel1, so level n has the id cmLevel1 + n - 1:
            // level 5 is cmLevel1 + 4, the item the test later expects to be marked.
            routeCommand(*game, cmLevel1 + 5 - 1);
            break;
        case Box::UserDefine:
            // The answer is queued first because the command asks for the speed while it runs.
            fake.dialogs.speedAnswers.push_back(QStringLiteral("1500"));
            routeCommand(*game, cmUserDefine);
            break;
        case Box::ResetWithAFailedWrite:
        {
            // A record file the player made read-only is never replaced: the write fails with a box.
            QFile record(QStringLiteral("kelvoro.rec"));
            ASSERT_TRUE(record.open(QIODevice::WriteOnly));
            record.close();
            ASSERT_TRUE(record.setPermissions(QFileDevice::ReadOwner));
            routeCommand(*game, cmResetHighScores);
            record.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            break;
        }
        }
    }

    bool promptAsksForTheName() const
    {
        // Draws the expected prompt on an image of its own and compares just the strip around that
        // line, so the rest of the screen cannot make the test fail.
        const QImage want = screenWith([&](Canvas& dc) {
            dc.text(320, 360, QStringLiteral("  Please enter your name  "), *window->art().textFont, QColor(0, 255, 0),
                    Align::Centre, QColor(Qt::black));
        });
        const QRect line(183, 360, 273, 24);
        return region(line) == region(want, line);
    }
};

TEST_P(GameEndsBehindABox, TheNameEntryIsStillOpenWhenTheBoxCloses)
{
    startGame();
    for (int i = 0; i < 3; ++i) {
        tick();
        typeTarget();
    }
    ASSERT_EQ(state.play.score, 15) << "enough for a place in the table";
    fake.dialogs.boxes.clear();

    fake.dialogs.whileOpen = [&] { letTimePass(15000); };
    openBox(GetParam());
    // The callback is gone once a box has run it, so one still set here means that no box opened
    // and the later checks would prove nothing.
    ASSERT_FALSE(fake.dialogs.whileOpen) << "the box was open";

    EXPECT_TRUE(state.play.over) << "the targets ticked on behind the box";
    EXPECT_TRUE(state.play.awaitingName) << "the name entry is still open";
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::HighScoreList);
    EXPECT_TRUE(fake.timers.isRunning(blinkTimer)) << "its cursor blinks";
    EXPECT_TRUE(promptAsksForTheName());
    const int16_t place = state.nameEntry.place;
    EXPECT_EQ(state.table.scores[place], 15);
    EXPECT_STREQ(state.table.holders[place], "");

    for (uint16_t key : {uint16_t('A'), uint16_t('n'), uint16_t('n'), uint16_t(13)})
        type(key);
    EXPECT_STREQ(state.table.holders[place], "Ann");
    EXPECT_FALSE(state.play.awaitingName);

    // The command still did its own work.
    switch (GetParam()) {
    case Box::LevelCommand:
        EXPECT_EQ(state.settings.startLevel, 5);
        EXPECT_EQ(state.settings.checkedLevelItem, cmLevel1 + 4);
        break;
    case Box::UserDefine:
        startGame();
        EXPECT_EQ(fake.timers.running.at(targetTimer), 1500);
        break;
    case Box::ResetWithAFailedWrite:
        ASSERT_FALSE(fake.dialogs.boxes.empty());
        EXPECT_EQ(fake.dialogs.boxes[0].text, QStringLiteral("Error in writing file"));
        EXPECT_EQ(place, 0) << "the reset table holds only zeros";
        // The table was zeroed before the box opened: the 15 points went in at place 0, and the
        // place below still holds a zero.
        EXPECT_EQ(state.table.scores[1], 0);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(BoxesThatLetTimePass, GameEndsBehindABox,
                         ::testing::Values(Box::LevelCommand, Box::UserDefine, Box::ResetWithAFailedWrite), boxName);

} // namespace
} // namespace kelvoro::testing
