// Plays the built game in a real X server: a whole level, the bonus round, level 2, game over
// and the name entry, finding each target on the screen and typing it like a player; then the
// next start of the game lists the new name. It plays at desktop scales 1 and 2: every place is
// in the game's units, read on the screenshot's device pixels. Then the keyboard layouts: chosen
// from the menu, taken from the desktop at the first start, and kept for the next start. And a
// new high score that outlives its display.
#include "core/key_map.h"
#include "core/layout_in_force.h"
#include "core/key_sets.h"
#include "platform/canvas.h"
#include "platform/control_buttons.h"
#include "platform/field_captions.h"
#include "platform/game_font.h"
#include "platform/desktop_keyboard.h"
#include "platform/pictures.h"
#include "tests/real_window/x_session.h"
#include "tests/support/real_environment.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QThread>
#include <QtEndian>
#include <xcb/xcb.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

namespace kelvoro {
namespace {

using testing::XSession;

QRgb at(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xffffff;
}

// The device pixels of an area in units, in a picture of the given ratio.
QRect pixelsOf(const QRect& units, qreal ratio)
{
    return QRect((QPointF(units.topLeft()) * ratio).toPoint(), (QSizeF(units.size()) * ratio).toSize());
}

// The pixel at the top-left corner of a unit.
QRgb atUnit(const QImage& image, int x, int y)
{
    return at(image, qRound(x * image.devicePixelRatio()), qRound(y * image.devicePixelRatio()));
}

// The main colour of a sprite: its most frequent colour but black, which marks the see-through part.
QRgb mostFrequentColour(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (at(image, x, y) != 0)
                ++counts[at(image, x, y)];
    QRgb best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(best))
            best = it.key();
    return best;
}

// Pixels of the colour inside an area in units, counted in units (a pixel is 1 / ratio² of one).
int countColour(const QImage& image, const QRect& units, QRgb colour)
{
    const qreal ratio = image.devicePixelRatio();
    const QRect area = pixelsOf(units, ratio);
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += at(image, x, y) == colour;
    return qRound(n / (ratio * ratio));
}

// Two pictures of the same ratio alike inside an area in units.
bool sameBlock(const QImage& a, const QImage& b, const QRect& units)
{
    const QRect area = pixelsOf(units, a.devicePixelRatio());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (at(a, x, y) != at(b, x, y))
                return false;
    return true;
}

// Where a character lies on one of the four first layouts and whether it takes Shift.
struct KeyEntry {
    KeyPlace place;
    bool shifted;
};
KeyEntry keyEntryOf(LayoutId layout, char c)
{
    const TargetKeys keys = targetKeysOf(handWrittenLayout(layout), char32_t(c)).value();
    return {*shapeGeometry(KeyboardShape::Ansi).keyPlaces[keys.last.key], needsShift(keys.last.level)};
}

QRect spriteRect(LayoutId layout, char c)
{
    return QRect(spriteCorner(keyEntryOf(layout, c).place), keySpriteSize);
}

// What the game shows on a keyboard layout, worked out from its own pictures and fonts.
class Expected {
public:
    explicit Expected(qreal ratio, LayoutId keys = defaultLayout) : ratio(ratio), layout(keys)
    {
        // The game writes the fields' captions and the buttons into its background.
        QImage stored = *loadStoredPicture(QString::fromLatin1(keyboardLayout(layout).background), ratio);
        writeFieldCaptions(stored);
        writeControlButtons(stored);
        background = screenPicture(stored, ratio);
        targetColour = mostFrequentColour(*loadPicture(QStringLiteral("target"), ratio));
        // The game cuts its live sprite from here.
        rightFigure = background.copy(pixelsOf(QRect(rightSource, keySpriteSize), ratio));
        rightFigure.setDevicePixelRatio(ratio);
        rightMask = *loadMask(QStringLiteral("key_right_mk"), ratio);
        shift = *loadPicture(QStringLiteral("shift"), ratio);
        textFont = makeGameFont(24, 8, false, ratio);
        shiftLitScreen = background.copy();
        Canvas(shiftLitScreen).drawPicture(shiftPlaces[0].x(), shiftPlaces[0].y(), shift);
    }

    // The character whose key carries the target sprite, or nothing while no target is shown.
    std::optional<char> target(const QImage& screen) const
    {
        char best = 0;
        int bestCount = 400;
        for (char c = 32; c <= 126; ++c) {
            const int n = countColour(screen, spriteRect(layout, c), targetColour);
            if (n > bestCount) {
                best = c;
                bestCount = n;
            }
        }
        if (best == 0)
            return std::nullopt;
        const bool shiftLit = sameBlock(screen, shiftLitScreen, QRect(shiftPlaces[0], shiftSize));
        for (char c = 32; c <= 126; ++c)
            if (keyEntryOf(layout, c).place == keyEntryOf(layout, best).place && keyEntryOf(layout, c).shifted == shiftLit)
                return c;
        return std::nullopt;
    }

    // The right sprite as the game draws it: the background's patch, AND its mask, OR the figure.
    bool rightSpriteOn(const QImage& screen, char c) const
    {
        const QRect place = spriteRect(layout, c);
        QImage drawn = background.copy();
        Canvas dc(drawn);
        dc.copyBlock(place.x(), place.y(), 40, 50, rightMask, 0, 0, BlockMode::And);
        dc.copyBlock(place.x(), place.y(), 40, 50, rightFigure, 0, 0, BlockMode::Or);
        return sameBlock(screen, drawn, place);
    }

    bool bonusLineShown(const QImage& screen) const
    {
        return countColour(screen, QRect(100, 165, 400, 24), qRgb(255, 0, 0) & 0xffffff) > 200;
    }

    // Reads the bonus line by drawing each candidate character the way the game does.
    QString bonusLine(const QImage& screen, const char* keys) const
    {
        QString line;
        for (int i = 0; i < 33; ++i) {
            const int x = 26 + 18 * i;
            const QRect cell(x - 9, 126, 18, 26);
            char best = ' ';
            int bestMismatch = 1 << 30;
            for (const char* k = keys; *k; ++k) {
                QImage drawn = blank(QSize(640, 200));
                Canvas(drawn).text(x, 130, QString(QLatin1Char(*k)), textFont, QColor(0, 255, 255), Align::Centre);
                int mismatch = 0;
                const QRect pixels = pixelsOf(cell, ratio);
                for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                    for (int cx = pixels.left(); cx <= pixels.right(); ++cx)
                        mismatch += (at(drawn, cx, y) == 0x00ffff) != (at(screen, cx, y) == 0x00ffff);
                if (mismatch < bestMismatch) {
                    best = *k;
                    bestMismatch = mismatch;
                }
            }
            line += QLatin1Char(best);
        }
        return line;
    }

    // A number field as the game writes it: "%5d", cyan on black, right-aligned at its anchor.
    bool showsNumber(const QImage& screen, int right, int top, int value) const
    {
        QImage drawn = background.copy();
        Canvas(drawn).text(right, top, QString::asprintf("%5d", value), textFont, QColor(0, 255, 255), Align::Right,
                           QColor(Qt::black));
        return sameBlock(screen, drawn, QRect(right - 50, top, 50, cellUnits()));
    }
    bool showsLevel(const QImage& screen, int level) const { return showsNumber(screen, levelAnchor.x(), levelAnchor.y(), level); }
    bool showsScore(const QImage& screen, int score) const { return showsNumber(screen, scoreAnchor.x(), scoreAnchor.y(), score); }

    // A holder's name in the high-score list: cyan on black, left edge at x 230, row of place p.
    bool showsListName(const QImage& screen, int place, const QString& holder) const
    {
        const int top = 85 + 25 * (place - 1);
        QImage drawn = blank(screenSize);
        Canvas(drawn).text(230, top, holder, textFont, QColor(0, 255, 255), Align::Left, QColor(Qt::black));
        return sameBlock(screen, drawn, QRect(230, top, 90, cellUnits()));
    }

    bool showsKeyboard(const QImage& screen) const { return sameBlock(screen, background, QRect(0, 200, 640, 180)); }

    qreal ratio;
    LayoutId layout;
    QImage background;
    QRgb targetColour = 0;
    QImage rightFigure, rightMask;
    QImage shift;
    GameFont textFont;

private:
    // A black picture of `units` at the ratio.
    QImage blank(QSize units) const
    {
        QImage image(pixelsOf(QRect(QPoint(0, 0), units), ratio).size(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        return image;
    }
    // The text cell's height in units: the font's cell is in device pixels.
    int cellUnits() const { return int(std::ceil(textFont.cellHeight / ratio)); }

    // The background with the left Shift key lit.
    QImage shiftLitScreen;
};

void typeCharacter(XSession& x, char c)
{
    if (c == ' ')
        x.key(QStringLiteral("space"));
    else
        x.type(QString(QLatin1Char(c)));
}

// Types a target and tells from the score it leaves whether the game judged it right, or nothing
// when the score did not change in time; the screen it judged on is left in `judged`. A keystroke
// that arrives after the next tick meets another target and is judged wrong.
std::optional<bool> typedRight(XSession& x, const Expected& expected, char target, int score, int timeoutMs,
                               QImage& judged)
{
    typeCharacter(x, target);
    if (!x.waitFor(
            [&](const QImage& s) {
                judged = s;
                return expected.showsScore(s, score + 5) || expected.showsScore(s, score - 5);
            },
            timeoutMs))
        return std::nullopt;
    return expected.showsScore(judged, score + 5);
}

class PlayInARealWindow : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(AtDesktopScale, PlayInARealWindow, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& scale) { return "Scale" + std::to_string(scale.param); });

TEST_P(PlayInARealWindow, ALevelTheBonusRoundLevelTwoGameOverAndANameKeptForTheNextStart)
{
    const int scale = GetParam();
    XSession x(scale);
    if (!x.failure().isEmpty())
        KELVORO_NO_REAL_ENVIRONMENT(x.failure().toStdString());
    const Expected expected(scale);
    ASSERT_TRUE(x.startGame(QStringLiteral(KELVORO_PROGRAM)))
        << "no game window of 640 x 450 units at scale " << scale << " (measured " << x.measuredRatio() << ")";
    std::printf("The game window runs at %g device pixels per unit.\n", x.measuredRatio());
    // A first start in an empty directory finds no record file, says so once and creates it.
    ASSERT_TRUE(x.answerBox(QStringLiteral("Error"))) << "no message about the missing record file";
    ASSERT_TRUE(x.waitFor([&](const QImage& s) { return expected.showsKeyboard(s); }, 10000))
        << "the title screen never gave way to the keyboard";

    // Slow: a target stays two seconds, so a keystroke that costs a screenshot, a key scan and an
    // xdotool process still meets its target on a busy machine. The level needs 28 right ones.
    x.click(25, -10); // the Speed menu
    x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Return")); // Slow
    constexpr int periodMs = 2000;
    x.click(30, 313); // GO
    ASSERT_TRUE(x.waitFor([](const QImage& s) { return atUnit(s, 109, 89) == 0x808080 || atUnit(s, 240, 270) == 0x00ff00; },
                          3000))
        << "no countdown panel";

    // Level 1: type every target until the bonus round starts. A keystroke is judged by the score
    // it leaves; the right sprite lasts only until the next tick erases the old target's place.
    QElapsedTimer playing;
    playing.start();
    int score = 0, right = 0, wrong = 0;
    bool rightSpriteSeen = false;
    QImage screen, judged;
    while (playing.elapsed() < 40 * periodMs) {
        // The screenshot that showed the last judgement may already show the next target: one
        // screenshot less for each target keeps the test ahead of the ticks at any scale.
        screen = judged.isNull() ? x.shot() : judged;
        judged = QImage();
        if (expected.bonusLineShown(screen))
            break;
        const std::optional<char> target = expected.target(screen);
        if (!target) {
            QThread::msleep(XSession::pollPauseMs);
            continue;
        }
        // A busy machine may hold the game or the screenshots back for seconds.
        const std::optional<bool> judgedRight = typedRight(x, expected, *target, score, 4 * periodMs, judged);
        ASSERT_TRUE(judgedRight) << "typed '" << *target << "' but the score stayed at " << score;
        if (*judgedRight) {
            score += 5;
            ++right;
            rightSpriteSeen |= expected.rightSpriteOn(judged, *target);
        } else {
            score -= 5;
            ++wrong;
        }
    }
    ASSERT_TRUE(expected.bonusLineShown(screen)) << "no bonus round after " << right << " right and " << wrong
                                                 << " wrong keystrokes";
    EXPECT_GE(right, 28);
    EXPECT_LE(wrong, 1);
    EXPECT_TRUE(rightSpriteSeen) << "no right sprite on a typed key";

    // The bonus round: read the line and type it.
    const QString line = expected.bonusLine(screen, levelstring[0]);
    x.type(line);
    ASSERT_TRUE(x.waitFor([&](const QImage& s) { return expected.showsLevel(s, 2); }, 15000))
        << "level 2 never came; read the line as \"" << line.toStdString() << "\"";
    ASSERT_TRUE(x.waitFor([&](const QImage& s) { return expected.target(s).has_value(); }, 4 * periodMs))
        << "no target in level 2";

    // Stop typing: seven ticks later the game is over; the score beats the table's 100.
    ASSERT_TRUE(x.waitFor([](const QImage& s) { return atUnit(s, 121, 101) == 0x0000ff; }, 12 * periodMs))
        << "no game-over panel";
    ASSERT_TRUE(x.waitFor([](const QImage& s) { return atUnit(s, 181, 21) == 0xff0000; }, 6000))
        << "no high-score list for the new record";
    x.type(QStringLiteral("Tester"));
    x.key(QStringLiteral("Return"));

    QFile record(x.workDir() + QStringLiteral("/kelvoro.rec"));
    QByteArray bytes;
    for (int i = 0; i < 50 && !bytes.contains("Tester"); ++i) {
        QThread::msleep(100);
        if (record.open(QIODevice::ReadOnly)) {
            bytes = record.readAll();
            record.close();
        }
    }
    ASSERT_EQ(bytes.size(), 223);
    EXPECT_EQ(bytes.mid(94, 7), QByteArray("Tester", 7)); // place 1 with its zero byte
    const int32_t best = qFromLittleEndian<int32_t>(bytes.constData() + 54);
    EXPECT_GE(best, 140);

    // The next start reads the table without a word and lists the new name first.
    x.endGame();
    ASSERT_TRUE(x.startGame(QStringLiteral(KELVORO_PROGRAM))) << "no game window at the second start";
    ASSERT_TRUE(x.waitFor([&](const QImage& s) { return expected.showsKeyboard(s); }, 10000))
        << "the second start did not reach the keyboard (a message box about the record file?)";
    x.click(215, -10); // the High Scores menu
    x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Return")); // List
    EXPECT_TRUE(x.waitFor([&](const QImage& s) { return expected.showsListName(s, 1, QStringLiteral("Tester")); }, 5000))
        << "High Scores, List does not show the new name in place 1";
}

// The display goes away while the player types the name of a new high score: the score is in
// the file already, as it was when the game ended.
TEST(ScoresInARealWindow, AScoreIsKeptWhenTheDisplayDiesDuringTheNameEntry)
{
    XSession x;
    if (!x.failure().isEmpty())
        GTEST_SKIP() << x.failure().toStdString();
    const Expected expected(1);
    // A table after a reset: any positive score enters it.
    QFile record(x.workDir() + QStringLiteral("/kelvoro.rec"));
    ASSERT_TRUE(record.open(QIODevice::WriteOnly));
    record.write(QByteArray(223, '\0'));
    record.close();
    ASSERT_TRUE(x.startGame(QStringLiteral(KELVORO_PROGRAM)));
    ASSERT_TRUE(x.waitFor([&](const QImage& s) { return expected.showsKeyboard(s); }, 10000));

    x.click(30, 313); // GO
    std::optional<char> target;
    ASSERT_TRUE(x.waitFor([&](const QImage& s) { return (target = expected.target(s)).has_value(); }, 10000));
    QImage judged;
    ASSERT_EQ(typedRight(x, expected, *target, 0, 8000, judged), std::optional(true));
    // Stop typing: seven ticks later the game is over and the table asks for a name.
    ASSERT_TRUE(x.waitFor([](const QImage& s) { return atUnit(s, 181, 21) == 0xff0000; }, 20000))
        << "no high-score list for the new record";
    x.type(QStringLiteral("Lost"));

    EXPECT_TRUE(x.killServer(10000)) << "the game outlived its display";
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QByteArray bytes = record.readAll();
    ASSERT_EQ(bytes.size(), 223);
    EXPECT_EQ(qFromLittleEndian<int32_t>(bytes.constData() + 54), 5) << "the score is in place 1";
    EXPECT_EQ(qFromLittleEndian<int32_t>(bytes.constData() + 58), 0);
}

// Key Sets, Keyboard Layout, and an item of it by its place in the submenu (0: US QWERTY).
void chooseLayout(XSession& x, LayoutId layout)
{
    x.click(140, -10); // the Key Sets menu
    x.key(QStringLiteral("Up")); // its last item, Keyboard Layout
    x.key(QStringLiteral("Right"));
    // Follow the desktop comes first, then the layouts in their order.
    for (int i = 0; i <= int(layout); ++i)
        x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Return"));
}

TEST(LayoutsInARealWindow, DvorakFromTheMenuTrainsTheIndexFingersAndIsKeptForTheNextStart)
{
    XSession x;
    if (!x.failure().isEmpty())
        KELVORO_NO_REAL_ENVIRONMENT(x.failure().toStdString());
    const Expected us(1, LayoutId::UsQwerty), dvorak(1, LayoutId::Dvorak);
    ASSERT_TRUE(x.startGame(QStringLiteral(KELVORO_PROGRAM)));
    ASSERT_TRUE(x.answerBox(QStringLiteral("Error"))) << "no message about the missing record file";
    ASSERT_TRUE(x.waitFor([&](const QImage& s) { return us.showsKeyboard(s); }, 10000))
        << "the first start without a desktop layout does not show US QWERTY";

    chooseLayout(x, LayoutId::Dvorak);
    ASSERT_TRUE(x.waitFor([&](const QImage& s) { return dvorak.showsKeyboard(s); }, 5000))
        << "choosing Dvorak between games does not show its legends";

    // Level 1's targets lie on the keys where a US keyboard has "rfvujm" and the space, and
    // typing the Dvorak characters there scores. At Very Slow a target stays three seconds, so a
    // busy machine's slow screenshots still type it in time.
    std::set<std::pair<int, int>> indexFingers;
    for (const char c : std::string_view("rfvujm "))
        indexFingers.insert({keyEntryOf(LayoutId::UsQwerty, c).place.x, keyEntryOf(LayoutId::UsQwerty, c).place.y});
    x.click(25, -10); // the Speed menu
    x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Return")); // Very Slow
    x.click(30, 313); // GO
    int score = 0, right = 0, wrong = 0;
    std::set<char> seen;
    QElapsedTimer playing;
    playing.start();
    while (right < 10 && playing.elapsed() < 100000) {
        const std::optional<char> target = dvorak.target(x.shot());
        if (!target) {
            QThread::msleep(XSession::pollPauseMs);
            continue;
        }
        const KeyPlace key = keyEntryOf(LayoutId::Dvorak, *target).place;
        EXPECT_TRUE(indexFingers.count({key.x, key.y})) << "target '" << *target << "' off the index fingers' keys";
        QImage judged;
        const std::optional<bool> judgedRight = typedRight(x, dvorak, *target, score, 6000, judged);
        ASSERT_TRUE(judgedRight) << "typed '" << *target << "' but the score stayed at " << score;
        if (*judgedRight) {
            score += 5;
            ++right;
            seen.insert(*target);
        } else {
            score -= 5;
            ++wrong;
        }
    }
    EXPECT_GE(right, 10) << wrong << " wrong";
    EXPECT_LE(wrong, 2) << right << " right";
    for (const char c : seen)
        EXPECT_NE(std::string_view("pukghm ").find(c), std::string_view::npos) << c;
    // Dvorak's own characters, not only m and the space that lie where a US keyboard has them.
    EXPECT_GE(std::count_if(seen.begin(), seen.end(), [](char c) { return std::string_view("pukgh").find(c) != std::string_view::npos; }), 3);

    x.endGame();
    ASSERT_TRUE(x.startGame(QStringLiteral(KELVORO_PROGRAM)));
    EXPECT_TRUE(x.waitFor([&](const QImage& s) { return dvorak.showsKeyboard(s); }, 10000))
        << "Dvorak was not kept for the next start";
}

TEST(LayoutsInARealWindow, TheGameFollowsTheDesktopsLayoutUntilOneIsChosen)
{
    XSession x;
    if (!x.failure().isEmpty())
        KELVORO_NO_REAL_ENVIRONMENT(x.failure().toStdString());
    ASSERT_TRUE(x.setDesktopKeyboard("us", "colemak"));
    const Expected colemak(1, LayoutId::Colemak), workman(1, LayoutId::Workman), dvorak(1, LayoutId::Dvorak);
    ASSERT_TRUE(x.startGame(QStringLiteral(KELVORO_PROGRAM)));
    ASSERT_TRUE(x.answerBox(QStringLiteral("Error")));
    EXPECT_TRUE(x.waitFor([&](const QImage& s) { return colemak.showsKeyboard(s); }, 10000))
        << "a Colemak desktop's first start does not show Colemak";

    // Following the desktop, the next start takes what the desktop types with then.
    x.endGame();
    ASSERT_TRUE(x.setDesktopKeyboard("us", "workman"));
    ASSERT_TRUE(x.startGame(QStringLiteral(KELVORO_PROGRAM)));
    EXPECT_TRUE(x.waitFor([&](const QImage& s) { return workman.showsKeyboard(s); }, 10000))
        << "the game did not follow the desktop to Workman";

    // A layout chosen by hand holds, whatever the desktop says later.
    chooseLayout(x, LayoutId::Dvorak);
    ASSERT_TRUE(x.waitFor([&](const QImage& s) { return dvorak.showsKeyboard(s); }, 5000));
    x.endGame();
    ASSERT_TRUE(x.setDesktopKeyboard("us", "colemak"));
    ASSERT_TRUE(x.startGame(QStringLiteral(KELVORO_PROGRAM)));
    EXPECT_TRUE(x.waitFor([&](const QImage& s) { return dvorak.showsKeyboard(s); }, 10000))
        << "the chosen Dvorak gave way to the desktop's layout";
}

// On a German desktop the first start plays German on its ISO keyboard: an own key set of "ö<"
// brings each as a target on the key that types it (the one left of Z for "<"), and the
// characters the X server types there are judged right.
TEST(LayoutsInARealWindow, AGermanDesktopsLettersAreTargetsOnTheirKeysAndJudgedRight)
{
    XSession x;
    if (!x.failure().isEmpty())
        KELVORO_NO_REAL_ENVIRONMENT(x.failure().toStdString());
    ASSERT_TRUE(x.setDesktopKeyboard("de", ""));
    const Expected us(1);
    ASSERT_TRUE(x.startGame(QStringLiteral(KELVORO_PROGRAM)));
    ASSERT_TRUE(x.answerBox(QStringLiteral("Error")));
    // The game screen around the keys is the US picture's; the keys are German ones on ISO: the
    // key left of Z has a cap of its own where US has the left Shift, and Ö is where US has ";".
    const auto germanKeys = [&](const QImage& s) {
        const auto capOf = [](const char* key) { return keyCapAt(*shapeGeometry(KeyboardShape::Iso).keyPlaces[physicalKey(key)]); };
        return sameBlock(s, us.background, QRect(0, 112, 640, 75)) && !sameBlock(s, us.background, capOf("AC10")) && !sameBlock(s, us.background, capOf("LSGT"));
    };
    ASSERT_TRUE(x.waitFor(germanKeys, 10000)) << "no German keys on the game screen";

    x.click(140, -10); // the Key Sets menu
    x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Return")); // its first item, User Key Set
    x.key(QStringLiteral("odiaeresis"));
    x.key(QStringLiteral("less"));
    x.key(QStringLiteral("Return"));
    x.click(25, -10); // the Speed menu
    x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Return")); // Very Slow
    x.click(30, 313); // GO

    const std::pair<char32_t, const char*> targets[] = {{U'ö', "AC10"}, {U'<', "LSGT"}};
    const auto placeOf = [](const char* key) {
        return QRect(spriteCorner(*shapeGeometry(KeyboardShape::Iso).keyPlaces[physicalKey(key)]), keySpriteSize);
    };
    int score = 0;
    std::set<char32_t> judgedRight;
    QElapsedTimer playing;
    playing.start();
    while (judgedRight.size() < 2 && playing.elapsed() < 60000) {
        const QImage screen = x.shot();
        const auto shown = std::find_if(std::begin(targets), std::end(targets), [&](const auto& target) {
            return countColour(screen, placeOf(target.second), us.targetColour) > 400;
        });
        if (shown == std::end(targets)) {
            QThread::msleep(XSession::pollPauseMs);
            continue;
        }
        x.key(shown->first == U'ö' ? QStringLiteral("odiaeresis") : QStringLiteral("less"));
        QImage judged;
        ASSERT_TRUE(x.waitFor([&](const QImage& s) {
            judged = s;
            return us.showsScore(s, score + 5) || us.showsScore(s, score - 5);
        }, 6000)) << "a keystroke was not judged";
        if (us.showsScore(judged, score + 5)) {
            score += 5;
            judgedRight.insert(shown->first);
        } else {
            score -= 5;
        }
    }
    EXPECT_EQ(judgedRight, (std::set<char32_t>{U'ö', U'<'})) << "score " << score;
}

// What the X server types with now, read from its live keymap: the layout set last, the group in
// force when it has several, and a keymap's characters even where no layout of ours matches.
TEST(LiveKeymapOnARealServer, IsTheLayoutTheServerTypesWith)
{
    XSession x;
    if (!x.failure().isEmpty())
        KELVORO_NO_REAL_ENVIRONMENT(x.failure().toStdString());
    struct Case {
        QByteArray layout, variant;
        const char* name; // as the game names the group in force
        const char* key;
        KeyLevel level;
        char32_t character;
    };
    const Case cases[] = {
        {"de", "", "de", "AC10", KeyLevel::Plain, U'ö'},
        {"de", "", "de", "LSGT", KeyLevel::AltGr, U'|'},
        {"ru,us", ",", "ru", "AC01", KeyLevel::Plain, U'ф'},
        {"us", "colemak", "us(colemak)", "AC02", KeyLevel::Plain, U'r'},
        {"fr", "bepo", "fr(bepo)", "AD02", KeyLevel::Plain, U'é'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(x.setDesktopKeyboard(c.layout, c.variant));
        xcb_connection_t* connection = xcb_connect(x.displayName().toLatin1().constData(), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(connection));
        const std::optional<LayoutCharacters> live = liveX11Layout(connection);
        xcb_disconnect(connection);
        ASSERT_TRUE(live);
        EXPECT_EQ(live->name.text(), c.name);
        EXPECT_EQ(live->at(physicalKey(c.key), c.level), (KeySymbol{c.character, false}));
    }

    // A desktop that switches between its layouts while the game runs: asked again, the keymap
    // gives the group now in force.
    ASSERT_TRUE(x.setDesktopKeyboard("us,de", ","));
    for (const auto& [group, name, ac10] : {std::tuple{1, "de", U'ö'}, {0, "us", U';'}}) {
        ASSERT_TRUE(x.lockKeyboardGroup(group));
        xcb_connection_t* connection = xcb_connect(x.displayName().toLatin1().constData(), nullptr);
        const std::optional<LayoutCharacters> live = liveX11Layout(connection);
        xcb_disconnect(connection);
        ASSERT_TRUE(live) << name;
        EXPECT_EQ(live->name.text(), name);
        EXPECT_EQ(live->at(physicalKey("AC10"), KeyLevel::Plain), (KeySymbol{ac10, false})) << name;
    }
}

} // namespace
} // namespace kelvoro
