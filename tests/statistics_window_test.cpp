// The Statistics window from a known history: the tinted keys, the named weak keys and the button.
#include "screens/statistics_window.h"

#include <QChartView>
#include <QXYSeries>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace kelvoro::testing {
namespace {

const QRect key_a{10, 10, 40, 50};
const QRect key_s{60, 10, 40, 50};
const QRect key_d{110, 10, 40, 50};

// Both cases of a share one rectangle, which lets a test add up two characters on one key; nullopt
// stands for a character that has no key on the picture.
std::optional<QRect> homeRow(int code)
{
    switch (code) {
    case 'a':
    case 'A': return key_a;
    case 's': return key_s;
    case 'd': return key_d;
    default: return std::nullopt;
    }
}

TEST(KeyTint, CharactersOnOneKeyAddUpAndKeysOffThePictureAreLeftOut)
{
    // A and a share a key, so it gets 3 + 5 = 8 right and 1 + 1 = 2 wrong. The tilde has no
    // rectangle, so its 9 misses must not turn up under another key.
    const std::vector<KeyErrors> keys = errorsByKey({{'A', 3, 1}, {'a', 5, 1}, {'s', 4, 0}, {'~', 0, 9}}, homeRow);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].area, key_a);
    EXPECT_EQ(keys[0].right, 8);
    EXPECT_EQ(keys[0].wrong, 2);
    EXPECT_EQ(keys[1].area, key_s);
}

TEST(KeyTint, RunsFromGreenToRedAndStaysRedAboveTheTop)
{
    const QColor clean = errorTint(0.0);
    EXPECT_GT(clean.green(), clean.red());
    const QColor worst = errorTint(worstTintedRate);
    EXPECT_GT(worst.red(), 2 * worst.green());
    // Rates above worstTintedRate are clamped, so 0.9 gives exactly the same colour as the top of
    // the range.
    EXPECT_EQ(errorTint(0.9), worst);
    // Red minus green cannot be lower than -255, so the first step of the loop passes whatever the
    // tint is.
    int previousRed = -255;
    for (double rate = 0; rate <= worstTintedRate; rate += 0.01) {
        const QColor tint = errorTint(rate);
        // The difference of the two channels is compared, not each channel, so a tint may darken
        // or lighten on its way as long as it never turns back towards green.
        EXPECT_GE(tint.red() - tint.green(), previousRed) << rate;
        previousRed = tint.red() - tint.green();
    }
}

TEST(KeyTint, TintsOnlyTheKeysThatWereTargets)
{
    QImage keyboard(160, 70, QImage::Format_RGB32);
    keyboard.fill(QColor(200, 200, 200));
    // The three keys cover the cases: no miss in 10 gives green, 1 miss in 2 gives red, and a key
    // with no attempts has no rate and keeps its grey.
    const QImage tinted = tintedKeyboard(keyboard, {{key_a, 10, 0}, {key_s, 1, 1}, {key_d, 0, 0}});
    const QColor a = tinted.pixelColor(key_a.center());
    const QColor s = tinted.pixelColor(key_s.center());
    EXPECT_GT(a.green(), a.red());
    EXPECT_GT(s.red(), s.green());
    EXPECT_EQ(tinted.pixelColor(key_d.center()), QColor(200, 200, 200));
    // This point lies outside the three rectangles, so the tint must not spill over the key's
    // edge.
    EXPECT_EQ(tinted.pixelColor(5, 5), QColor(200, 200, 200));
}

class StatisticsWindowTest : public ::testing::Test {
protected:
    // The miss rates are q 1/1, Space 9/10, e 3/4, then l 4/8, x 3/6 and a 2/4 level at one half,
    // s 2/10, k 1/10 and d 0. The expected order settles the tie by the number of misses: l with
    // 4, x with 3, a with 2.
    StatisticsView view()
    {
        StatisticsView v;
        v.history.gamesRecorded = 2;
        v.history.recentGames = {{1'765'000'000, 40, 80, 30}, {1'765'000'600, 75, 90, 42}};
        v.history.recentErrors = {{' ', 1, 9}, {'a', 2, 2}, {'d', 5, 0}, {'e', 1, 3}, {'k', 9, 1},
                                  {'l', 4, 4}, {'q', 0, 1}, {'s', 8, 2}, {'x', 3, 3}};
        v.chart = {&kelvoroHistoryChart, {}};
        v.keyboard = QImage(160, 70, QImage::Format_RGB32);
        v.keyboard.fill(Qt::gray);
        // homeRow knows a, s and d, so the other characters count among the weak keys without
        // having a place on the picture.
        v.keys = errorsByKey(v.history.recentErrors, homeRow);
        return v;
    }
    // A missing label yields a readable marker such as "<no summary>", so a comparison fails with
    // a clear message instead of dereferencing null.
    QString text(const QWidget& window, const char* name)
    {
        auto* label = window.findChild<QLabel*>(name);
        return label ? label->text() : QStringLiteral("<no %1>").arg(name);
    }
    std::vector<std::vector<int>> practised;
    // The callback writes to the fixture through this; the windows are locals of the test bodies
    // and are gone before the fixture is.
    std::function<void(const std::vector<int>&)> practise = [this](const std::vector<int>& codes) {
        practised.push_back(codes);
    };
};

TEST_F(StatisticsWindowTest, NamesTheFiveWeakestAndPractisesTheSeven)
{
    StatisticsWindow window(view(), practise);
    // The label stops at five keys, while the button below hands over seven; k, the eighth by
    // rate, is left out of both.
    EXPECT_EQ(text(window, "weakKeys"), "Your weakest keys:   q   Space   e   l   x");
    EXPECT_EQ(text(window, "summary"), "2 games recorded.");
    EXPECT_EQ(window.findChild<QLabel*>("problem"), nullptr);

    auto* button = window.findChild<QPushButton*>("practise");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Practise my weak keys");
    EXPECT_TRUE(button->isEnabled());
    // click() does nothing on a disabled button and otherwise runs its handlers before returning,
    // so the recorded codes can be read straight away.
    button->click();
    EXPECT_EQ(practised, (std::vector<std::vector<int>>{{'q', ' ', 'e', 'l', 'x', 'a', 's'}}));
    EXPECT_TRUE(text(window, "practised").contains("q   Space   e   l   x   a   s"));
}

TEST_F(StatisticsWindowTest, ShowsTheChartOfTheGivenGames)
{
    StatisticsWindow window(view(), practise);
    auto* chart = window.findChild<QChartView*>("chart");
    ASSERT_NE(chart, nullptr);
    // This has to be an ASSERT, because the next line indexes the list of series.
    ASSERT_EQ(chart->chart()->series().size(), 3);
    EXPECT_EQ(static_cast<QXYSeries*>(chart->chart()->series()[0])->count(), 2);
}

TEST_F(StatisticsWindowTest, WithoutMissesTheButtonIsOff)
{
    StatisticsView clean = view();
    // Just the recent errors are replaced. The tinted keys still carry misses for a and s, so the
    // button and the label must follow the history, not the picture.
    clean.history.recentErrors = {{'a', 5, 0}};
    StatisticsWindow window(clean, practise);
    EXPECT_EQ(text(window, "weakKeys"), "No key was missed in your last 20 games.");
    EXPECT_FALSE(window.findChild<QPushButton*>("practise")->isEnabled());
}

TEST_F(StatisticsWindowTest, SaysWhatCouldNotBeShown)
{
    StatisticsView broken = view();
    // The history is cleared first, since the assignment resets the problem text along with the
    // counts.
    broken.history = {};
    broken.history.problem = QStringLiteral("The history of your games in /x cannot be used: the disk is full.");
    broken.chart = {nullptr, QStringLiteral("The chart cannot be shown: not found.")};
    StatisticsWindow window(broken, practise);
    EXPECT_EQ(text(window, "problem"), broken.history.problem);
    EXPECT_EQ(text(window, "chartProblem"), broken.chart.problem);
    EXPECT_EQ(window.findChild<QChartView*>("chart"), nullptr);
    EXPECT_EQ(text(window, "summary"), "0 games recorded.");
}

// The keyboard picture follows the layout it is given: O's misses tint O's key on US QWERTY and,
// on Dvorak, the home key where US QWERTY has S.
TEST(StatisticsKeyboard, FindsEachKeyThroughTheLayoutItIsGiven)
{
    HistoryStatistics history;
    history.recentErrors = {{'o', 1, 3}};
    QImage background(screenSize, QImage::Format_RGB32);
    background.fill(Qt::gray);

    const StatisticsView us = statisticsView(history, background, handWrittenLayout(LayoutId::UsQwerty));
    const StatisticsView other = statisticsView(history, background, handWrittenLayout(LayoutId::Dvorak));
    // A single entry also shows that o found a key in both layouts; a character without one would
    // leave the list empty.
    ASSERT_EQ(us.keys.size(), 1u);
    ASSERT_EQ(other.keys.size(), 1u);
    EXPECT_EQ(us.keys[0].wrong, 3);
    // The pictures are cut alike, so the key caps differ exactly as the two key places do.
    const QPoint oKey(keyPlace(1, 8).x, keyPlace(1, 8).y), sKey(keyPlace(2, 1).x, keyPlace(2, 1).y);
    // Rows and columns count from 0, so (1, 8) is O and (2, 1) is S on US QWERTY. Subtracting the
    // corners cancels the shared offset of the cut picture, so its size and margins need not be
    // known here.
    EXPECT_EQ(other.keys[0].area.topLeft() - us.keys[0].area.topLeft(), sKey - oKey);
    EXPECT_EQ(other.keyboard.size(), us.keyboard.size());
}

// The keys in play with their figures at the speed given, then the keys that come next; a key
// chosen in the table is pinned, and unpinned again.
TEST_F(StatisticsWindowTest, ListsThePracticesKeysAndPinsOne)
{
    FinishedGame played;
    played.layout = QStringLiteral("us");
    played.speed = 1000;
    // perCharacter is indexed from historyFirstCode, not from 0. The last two numbers give the
    // expected time: 6400 / 8 = 800 ms.
    played.perCharacter['f' - historyFirstCode] = {8, 2, 8, 2, 8, 6400};
    AdaptivePractice practice(handWrittenLayout(LayoutId::UsQwerty));
    practice.addGame(played);
    std::vector<std::optional<int>> pins;
    StatisticsWindow window(view(), practise);
    // practice and pins are declared before the window and so outlive it, which the callback's
    // reference to pins depends on.
    window.addPractice({practice, 1000, std::nullopt}, [&](std::optional<int> code) { pins.push_back(code); });

    auto* table = window.findChild<QTableWidget*>("practiceKeys");
    ASSERT_NE(table, nullptr);
    const std::span<const int> inPlay = practice.keysInPlay();
    ASSERT_EQ(table->rowCount(), int(inPlay.size() + practice.nextKeys().size()));
    // Rows follow keysInPlay() and then nextKeys(), so the position of f in the first list is also
    // its row.
    const int f = int(std::find(inPlay.begin(), inPlay.end(), 'f') - inPlay.begin());
    EXPECT_EQ(table->item(f, 0)->text(), "f");
    EXPECT_EQ(table->item(f, 1)->text(), "800 ms");
    // Half the period of 1000 is 500, and 500 / 800 times the three quarters that did not fail is
    // 0.469, shown as 47 %.
    EXPECT_EQ(table->item(f, 2)->text(), "47 %") << "half the period against 800 ms, a quarter failed";
    EXPECT_EQ(table->item(f, 3)->text(), "in play");
    // Whichever of the first two rows is not f belongs to a key the one recorded game never
    // measured.
    EXPECT_EQ(table->item(f == 0 ? 1 : 0, 1)->text(), "not measured yet");
    EXPECT_EQ(table->item(table->rowCount() - 1, 3)->text(), "comes next");
    EXPECT_TRUE(text(window, "nextKeys").startsWith("Next to come: t  g  b  y  h  n"));

    auto* pin = window.findChild<QPushButton*>("pin");
    auto* unpin = window.findChild<QPushButton*>("unpin");
    EXPECT_FALSE(pin->isEnabled()) << "no key chosen yet";
    EXPECT_FALSE(unpin->isEnabled());
    // The last row is the last of the keys to come, n, so this covers pinning a key that is not
    // yet in play.
    table->selectRow(table->rowCount() - 1);
    pin->click();
    EXPECT_EQ(pins, (std::vector<std::optional<int>>{'n'})) << "a key not given yet can be the focus too";
    // The table updates itself on the click; addPractice is not called again.
    EXPECT_EQ(table->item(table->rowCount() - 1, 3)->text(), "pinned");
    EXPECT_TRUE(text(window, "pinned").startsWith("n is pinned"));
    unpin->click();
    // Unpinning is reported through the same callback, with nullopt in place of a code.
    EXPECT_EQ(pins.back(), std::nullopt);
    EXPECT_FALSE(unpin->isEnabled());
    EXPECT_EQ(table->item(table->rowCount() - 1, 3)->text(), "comes next");
}

} // namespace
} // namespace kelvoro::testing
