// Plays the built game in a real X server: a whole level, the bonus round, level 2, game over
// and the name entry, finding each target on the screen and typing it like a player; then the
// next start of the game lists the new name.
#include "core/key_map.h"
#include "core/key_sets.h"
#include "platform/canvas.h"
#include "platform/game_font.h"
#include "platform/pictures.h"
#include "tests/real_window/x_session.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QThread>
#include <QtEndian>
#include <gtest/gtest.h>
#include <optional>

namespace kelvoro {
namespace {

using testing::XSession;

QRgb at(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xffffff;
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

int countColour(const QImage& image, const QRect& area, QRgb colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += at(image, x, y) == colour;
    return n;
}

bool sameBlock(const QImage& a, const QImage& b, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (at(a, x, y) != at(b, x, y))
                return false;
    return true;
}

QRect spriteRect(int index)
{
    return QRect(spriteCorner(keyMap[index].place()), keySpriteSize);
}

// What the game shows, worked out from its own pictures and fonts.
class Expected {
public:
    Expected()
    {
        background = *loadPicture(QStringLiteral("back_bitmap"));
        targetColour = mostFrequentColour(*loadPicture(QStringLiteral("target")));
        rightFigure = background.copy(QRect(rightSource, keySpriteSize)); // the game cuts its live sprite from here
        rightMask = *loadPicture(QStringLiteral("key_right_mk"));
        shift = *loadPicture(QStringLiteral("shift"));
        textFont = makeGameFont(24, 8, false);
        // Built here, after the background is loaded: as a member's initializer it ran before
        // the constructor's body, on an empty picture, and no lit Shift key was ever recognised.
        shiftLit = background.copy();
        Canvas(shiftLit).drawPicture(shiftPlaces[0].x(), shiftPlaces[0].y(), shift);
    }

    // The character whose key carries the target sprite, or nothing while no target is shown.
    std::optional<char> target(const QImage& screen) const
    {
        int best = -1, bestCount = 400;
        for (int i = 0; i < key_count; ++i) {
            const int n = countColour(screen, spriteRect(i), targetColour);
            if (n > bestCount) {
                best = i;
                bestCount = n;
            }
        }
        if (best < 0)
            return std::nullopt;
        const bool shifted = sameBlock(screen, shiftLit, QRect(shiftPlaces[0], shiftSize));
        for (int i = 0; i < key_count; ++i)
            if (keyMap[i].x == keyMap[best].x && keyMap[i].y == keyMap[best].y && (keyMap[i].shifted != 0) == shifted)
                return char(i + key_offset);
        return std::nullopt;
    }

    // The right sprite as the game draws it: the background's patch, AND its mask, OR the figure.
    bool rightSpriteOn(const QImage& screen, char c) const
    {
        const QRect place = spriteRect(c - key_offset);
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
                QImage drawn(640, 200, QImage::Format_RGB32);
                drawn.fill(Qt::black);
                Canvas(drawn).text(x, 130, QString(QLatin1Char(*k)), textFont, QColor(0, 255, 255), Align::Centre);
                int mismatch = 0;
                for (int y = cell.top(); y <= cell.bottom(); ++y)
                    for (int cx = cell.left(); cx <= cell.right(); ++cx)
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
        return sameBlock(screen, drawn, QRect(right - 50, top, 50, textFont.cellHeight));
    }
    bool showsLevel(const QImage& screen, int level) const { return showsNumber(screen, levelAnchor.x(), levelAnchor.y(), level); }
    bool showsScore(const QImage& screen, int score) const { return showsNumber(screen, scoreAnchor.x(), scoreAnchor.y(), score); }

    // A holder's name in the high-score list: cyan on black, left edge at x 230, row of place p.
    bool showsListName(const QImage& screen, int place, const QString& holder) const
    {
        const int top = 85 + 25 * (place - 1);
        QImage drawn(640, 450, QImage::Format_RGB32);
        drawn.fill(Qt::black);
        Canvas(drawn).text(230, top, holder, textFont, QColor(0, 255, 255), Align::Left, QColor(Qt::black));
        return sameBlock(screen, drawn, QRect(230, top, 90, textFont.cellHeight));
    }

    bool showsKeyboard(const QImage& screen) const { return sameBlock(screen, background, QRect(0, 200, 640, 180)); }

    QImage background;
    QRgb targetColour = 0;
    QImage rightFigure, rightMask;
    QImage shift;
    GameFont textFont;
    QImage shiftLit; // the background with the left Shift key lit, as a target that needs it shows
};

void typeCharacter(XSession& x, char c)
{
    if (c == ' ')
        x.key(QStringLiteral("space"));
    else
        x.type(QString(QLatin1Char(c)));
}

TEST(PlayInARealWindow, ALevelTheBonusRoundLevelTwoGameOverAndANameKeptForTheNextStart)
{
    XSession x;
    if (!x.failure().isEmpty())
        GTEST_SKIP() << x.failure().toStdString();
    const Expected expected;
    ASSERT_TRUE(x.startGame(QStringLiteral(KELVORO_PROGRAM)));
    // A first start in an empty directory finds no record file, says so once and creates it.
    ASSERT_TRUE(x.answerBox(QStringLiteral("Error"))) << "no message about the missing record file";
    ASSERT_TRUE(x.waitFor([&](const QImage& s) { return expected.showsKeyboard(s); }, 10000))
        << "the title screen never gave way to the keyboard";

    x.click(30, 313); // GO
    ASSERT_TRUE(x.waitFor([](const QImage& s) { return at(s, 109, 89) == 0x808080 || at(s, 240, 270) == 0x00ff00; },
                          3000))
        << "no countdown panel";

    // Level 1: type every target until the bonus round starts. A keystroke is judged by the score
    // it leaves; the right sprite lasts only until the next tick erases the old target's place.
    QElapsedTimer playing;
    playing.start();
    int score = 0, right = 0, wrong = 0;
    bool rightSpriteSeen = false;
    QImage screen;
    while (playing.elapsed() < 60000) {
        screen = x.shot();
        if (expected.bonusLineShown(screen))
            break;
        const std::optional<char> target = expected.target(screen);
        if (!target)
            continue;
        typeCharacter(x, *target);
        QImage judged;
        ASSERT_TRUE(x.waitFor(
            [&](const QImage& s) {
                judged = s;
                return expected.showsScore(s, score + 5) || expected.showsScore(s, score - 5);
            },
            3000))
            << "typed '" << *target << "' but the score stayed at " << score;
        if (expected.showsScore(judged, score + 5)) {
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
    ASSERT_TRUE(x.waitFor([&](const QImage& s) { return expected.target(s).has_value(); }, 5000))
        << "no target in level 2";

    // Stop typing: seven ticks later the game is over; the score beats the table's 100.
    ASSERT_TRUE(x.waitFor([](const QImage& s) { return at(s, 121, 101) == 0x0000ff; }, 12000)) << "no game-over panel";
    ASSERT_TRUE(x.waitFor([](const QImage& s) { return at(s, 181, 21) == 0xff0000; }, 6000))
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
    ASSERT_TRUE(x.startGame(QStringLiteral(KELVORO_PROGRAM)));
    ASSERT_TRUE(x.waitFor([&](const QImage& s) { return expected.showsKeyboard(s); }, 10000))
        << "the second start did not reach the keyboard (a message box about the record file?)";
    x.click(215, -10); // the High Scores menu
    x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Return")); // List
    EXPECT_TRUE(x.waitFor([&](const QImage& s) { return expected.showsListName(s, 1, QStringLiteral("Tester")); }, 5000))
        << "High Scores, List does not show the new name in place 1";
}

} // namespace
} // namespace kelvoro
