/*
 * Draws on small in-memory images and reads the pixels back, to pin down where Canvas puts blocks,
 * boxes, ellipses and text, first at one pixel per unit and then at two. These tests share a few
 * helpers: a plain background, a figure with its mask, and the bounds of what was drawn. The rest
 * covers font measures, timer periods, waiting on a fake and a real clock, and the way of a
 * termination signal to the event loop.
 */
#include "platform/canvas.h"
#include "platform/game_font.h"
#include "platform/qt_services.h"
#include "platform/quit_signals.h"
#include "platform/wait.h"
#include "tests/support/fake_platform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QRect>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

namespace kelvoro {
namespace {

// Neither colour is black or white, so a missing mask shows: ORing the two gives (250, 248, 222),
// which is neither of them.
const QRgb backgroundColour = qRgb(10, 120, 200);
const QRgb figureColour = qRgb(250, 200, 30);

QImage background()
{
    QImage image(100, 60, QImage::Format_RGB32);
    image.fill(backgroundColour);
    return image;
}

// A 20 x 20 figure: a 10 x 10 square in the middle, black (sprite) or white (mask) around it.
QImage sprite(QImage::Format format, bool mask)
{
    QImage image(20, 20, format);
    if (format == QImage::Format_Indexed8)
        image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255), figureColour});
    // These are palette indices, not colours. A Mono image holds just 0 and 1, which suits the
    // mask; the sprite's 2 needs the Indexed8 table.
    const uint around = mask ? 1 : 0, figure = mask ? 0 : 2;
    image.fill(around);
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x)
            image.setPixel(x, y, figure);
    return image;
}

// Grows a rectangle over each pixel that differs from paper, ignoring alpha; a blank image gives a
// null rectangle. QRect counts its last column as inside, so 4 pixels starting at 5 have right()
// == 8, and callers add 1 to get the edge.
QRect inkBounds(const QImage& image, QRgb paper)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != (paper & 0xffffff))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(Canvas, MaskedSpriteShowsTheFigureOverAnUntouchedBackground)
{
    for (QImage::Format maskFormat : {QImage::Format_Indexed8, QImage::Format_Mono}) {
        QImage screen = background();
        QImage scratch(80, 80, QImage::Format_RGB32);
        Canvas work(scratch);
        // The sprite is assembled off screen: the background comes first, AND with the mask
        // blackens the square and keeps the rest, then OR puts the figure into the black and adds
        // nothing around it. With AND and OR swapped, the mask would blacken the figure as well.
        work.copyBlock(0, 0, 20, 20, screen, 30, 20);
        work.copyBlock(0, 0, 20, 20, sprite(maskFormat, true), 0, 0, BlockMode::And);
        work.copyBlock(0, 0, 20, 20, sprite(QImage::Format_Indexed8, false), 0, 0, BlockMode::Or);
        Canvas(screen).copyBlock(30, 20, 20, 20, scratch, 0, 0);

        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) {
                const bool onFigure = x >= 35 && x < 45 && y >= 25 && y < 35;
                ASSERT_EQ(screen.pixel(x, y) & 0xffffff, (onFigure ? figureColour : backgroundColour) & 0xffffff)
                    << x << "," << y << " mask format " << maskFormat;
            }
    }
}

TEST(Canvas, BoxesAndEllipsesStopShortOfTheirRightAndBottomEdges)
{
    QImage screen = background();
    Canvas dc(screen);
    dc.box(10, 10, 20, 15, Qt::red);
    // The box spans x 10 to 19 and y 10 to 14: black outline on the first and last pixels, red
    // inside, column 20 and row 15 untouched.
    EXPECT_EQ(screen.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(screen.pixel(19, 14), qRgb(0, 0, 0));
    EXPECT_EQ(screen.pixel(11, 11), qRgb(255, 0, 0));
    EXPECT_EQ(screen.pixel(18, 13), qRgb(255, 0, 0));
    EXPECT_EQ(screen.pixel(20, 12), backgroundColour);
    EXPECT_EQ(screen.pixel(15, 15), backgroundColour);

    dc.fill(30, 10, 34, 12, Qt::green);
    // The crop starts at (25, 5), which moves the fill's corner (30, 10) to (5, 5) and leaves the
    // box, ending at x 19, out of the measurement.
    EXPECT_EQ(inkBounds(screen.copy(25, 5, 20, 20), backgroundColour), QRect(5, 5, 4, 2));

    QImage round = background();
    Canvas(round).ellipse(40, 20, 80, 60, Qt::red);
    EXPECT_EQ(inkBounds(round, backgroundColour), QRect(40, 20, 40, 40));
    EXPECT_EQ(round.pixel(60, 40), qRgb(255, 0, 0));
    EXPECT_EQ(round.pixel(41, 21), backgroundColour);
}

TEST(Canvas, TextIsPlacedByItsTopAndItsLeftEdgeCentreOrRightEdge)
{
    const GameFont font = makeGameFont(24, 8, false);
    // The advance includes the side bearings of the outer glyphs, which is why the ink's edges are
    // compared with a tolerance of 2 pixels.
    const int advance = QFontMetrics(font.font).horizontalAdvance(QStringLiteral("100%"));
    struct Case {
        Align align;
        int x;
        int expectedLeft;
    };
    for (const Case& c : {Case{Align::Left, 100, 100}, Case{Align::Right, 300, 300 - advance},
                          Case{Align::Centre, 320, 320 - advance / 2}}) {
        QImage screen(640, 100, QImage::Format_RGB32);
        screen.fill(Qt::black);
        Canvas(screen).text(c.x, 40, QStringLiteral("100%"), font, Qt::green, c.align);
        const QRect ink = inkBounds(screen, qRgb(0, 0, 0));
        EXPECT_GE(ink.top(), 40);
        EXPECT_LT(ink.bottom(), 40 + font.cellHeight);
        EXPECT_NEAR(ink.left(), c.expectedLeft, 2);
        EXPECT_NEAR(ink.right() + 1, c.expectedLeft + advance, 2);
    }
}

TEST(Canvas, OpaqueTextFillsItsCellWithTheBackgroundColour)
{
    const GameFont font = makeGameFont(24, 8, false);
    QImage screen(300, 100, QImage::Format_RGB32);
    screen.fill(Qt::white);
    Canvas(screen).text(210, 10, QStringLiteral("   -5"), font, Qt::cyan, Align::Right, QColor(Qt::black));
    const int advance = QFontMetrics(font.font).horizontalAdvance(QStringLiteral("   -5"));
    // The cell is as wide as the advance, the three leading spaces included, so the black must
    // reach left to 210 - advance although the first visible glyph starts later.
    EXPECT_EQ(inkBounds(screen, qRgb(255, 255, 255)), QRect(210 - advance, 10, advance, font.cellHeight));
    EXPECT_EQ(screen.pixel(210 - advance, 10), qRgb(0, 0, 0));
}

QImage atRatioTwo(QImage image)
{
    // Changes no pixels, just the units they stand for: a 200 x 120 image then measures 100 x 60
    // units.
    image.setDevicePixelRatio(2);
    return image;
}

// At ratio 2 every unit is a 2 x 2 block of pixels: the same figures, on the finer pixels.
// An 8-bit picture given only colours of its own table keeps its 8 bits; anything else makes it
// 32-bit. Either way it ends with the pixels that the same drawing gives on a 32-bit copy.
TEST(Canvas, EightBitPictureStaysEightBitOnlyForColoursOfItsTable)
{
    const QList<QRgb> table{qRgb(0, 0, 0), qRgb(255, 255, 255), figureColour, backgroundColour};
    const auto indexed = [&table](int width, int height, uint index) {
        QImage image(width, height, QImage::Format_Indexed8);
        image.setColorTable(table);
        image.fill(index);
        return image;
    };
    QImage source = indexed(30, 30, 2);
    // One odd pixel gives away a shifted copy: taken from (2, 3) and put at (10, 5), it must land
    // at (11, 6).
    source.setPixel(3, 4, 0);
    QImage otherTable = source;
    // The same indices under different colours, so a copy that carried the indices over
    // unconverted would show the wrong colours.
    otherTable.setColorTable({qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9), qRgb(10, 11, 12)});
    QImage wholeOtherTable = indexed(100, 60, 1);
    wholeOtherTable.setPixel(7, 8, 2);
    wholeOtherTable.setColorTable(otherTable.colorTable());
    const GameFont font = makeGameFont(24, 8, false);
    // staysIndexed tells whether the picture is still 8-bit after the drawing. The OR yields (250,
    // 248, 222), which the table lacks, and half-transparent white blends with the background to
    // another colour outside it.
    const struct {
        const char* name;
        std::function<void(Canvas&)> draw;
        bool staysIndexed;
    } cases[] = {
        {"a block of the same table", [&](Canvas& c) { c.copyBlock(10, 5, 20, 20, source, 2, 3); }, true},
        {"a block past the edges", [&](Canvas& c) { c.copyBlock(90, -5, 20, 20, source, 0, 0); }, true},
        {"a fill of a table colour", [](Canvas& c) { c.fill(5, 5, 50, 30, QColor(figureColour)); }, true},
        {"a block of another table", [&](Canvas& c) { c.copyBlock(10, 5, 20, 20, otherTable, 2, 3); }, false},
        {"a block of 32 bits in the table's colours", [&](Canvas& c) { c.copyBlock(10, 5, 20, 20, background(), 0, 0); }, true},
        {"a block ORed", [&](Canvas& c) { c.copyBlock(10, 5, 20, 20, source, 2, 3, BlockMode::Or); }, false},
        {"a fill of another colour", [](Canvas& c) { c.fill(5, 5, 50, 30, Qt::magenta); }, false},
        {"a see-through fill", [](Canvas& c) { c.fill(5, 5, 50, 30, QColor(255, 255, 255, 128)); }, false},
        {"a box of table colours", [](Canvas& c) { c.box(5, 5, 50, 30, QColor(figureColour)); }, true},
        {"a box of another colour", [](Canvas& c) { c.box(5, 5, 50, 30, Qt::magenta); }, false},
        {"text of a table colour on a cell of one",
         [&font](Canvas& c) { c.text(5, 5, QStringLiteral("Ab"), font, Qt::white, Align::Left, QColor(Qt::black)); }, true},
        {"text of another colour", [&font](Canvas& c) { c.text(5, 5, QStringLiteral("Ab"), font, Qt::magenta, Align::Left); }, false},
        {"an ellipse of table colours", [](Canvas& c) { c.ellipse(5, 5, 50, 30, QColor(figureColour)); }, true},
        {"covered whole by a picture of another table", [&](Canvas& c) { c.drawPicture(0, 0, wholeOtherTable); }, true},
    };
    for (const auto& c : cases) {
        QImage picture = indexed(100, 60, 3);
        QImage wide = picture.convertToFormat(QImage::Format_RGB32);
        Canvas onPicture(picture), onWide(wide);
        c.draw(onPicture);
        c.draw(onWide);
        EXPECT_EQ(picture.format() == QImage::Format_Indexed8, c.staysIndexed) << c.name;
        // Both sides are converted, since the reference itself turns 8-bit in the case that covers
        // it whole.
        EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), wide.convertToFormat(QImage::Format_RGB32)) << c.name;
    }
    // A 32-bit picture covered whole by an 8-bit one becomes 8-bit too.
    QImage wide = indexed(100, 60, 3).convertToFormat(QImage::Format_RGB32);
    Canvas(wide).drawPicture(0, 0, wholeOtherTable);
    EXPECT_EQ(wide.format(), QImage::Format_Indexed8);
    EXPECT_EQ(wide.convertToFormat(QImage::Format_RGB32), wholeOtherTable.convertToFormat(QImage::Format_RGB32));
}

// An 8-bit source gives the pixels of its 32-bit conversion in every mode, clipped alike at the
// edges of both pictures.
TEST(Canvas, EightBitSourceDrawsAsItsThirtyTwoBitConversion)
{
    QImage source(30, 30, QImage::Format_Indexed8);
    source.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255), figureColour, qRgb(90, 10, 160)});
    // A step across or down changes the index by 3 modulo 4 (row 0 starts 0, 3, 2, 1), so
    // neighbours differ and a copy off by one pixel is noticed.
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, uint((x * 7 + y * 3) % 4));
    const QImage wide = source.convertToFormat(QImage::Format_RGB32);
    // One block lies inside, one crosses the right and top edges, one the left and bottom. The
    // last also runs past the 30-pixel source: what overlaps both is x 0 to 6, from source columns
    // 23 to 29, and y 50 to 59, from rows 20 to 29.
    const struct {
        QRect block;
        QPoint from;
    } places[] = {{{10, 5, 20, 20}, {2, 3}}, {{90, -5, 20, 20}, {0, 0}}, {{-8, 50, 20, 20}, {15, 20}}};
    for (const BlockMode mode : {BlockMode::Copy, BlockMode::And, BlockMode::Or})
        for (const auto& p : places) {
            QImage fromEightBits = background(), fromWide = background();
            Canvas(fromEightBits).copyBlock(p.block.x(), p.block.y(), p.block.width(), p.block.height(), source,
                                            p.from.x(), p.from.y(), mode);
            Canvas(fromWide).copyBlock(p.block.x(), p.block.y(), p.block.width(), p.block.height(), wide, p.from.x(),
                                       p.from.y(), mode);
            EXPECT_EQ(fromEightBits, fromWide) << int(mode) << " at " << p.block.x() << "," << p.block.y();
        }
}

TEST(CanvasAtRatioTwo, DrawsEachUnitAsTwoByTwoPixels)
{
    QImage screen = atRatioTwo(QImage(200, 120, QImage::Format_RGB32));
    screen.fill(backgroundColour);
    Canvas dc(screen);
    dc.box(10, 10, 20, 15, Qt::red);
    EXPECT_EQ(inkBounds(screen, backgroundColour), QRect(20, 20, 20, 10));
    // The outline is one unit, so two pixels, thick: (21, 21) still belongs to it and (22, 22) is
    // the first pixel inside; at the far corner it takes 38 and 39 across, 28 and 29 down.
    for (const QPoint& outline : {QPoint(20, 20), QPoint(21, 21), QPoint(39, 29), QPoint(38, 28)})
        EXPECT_EQ(screen.pixel(outline), qRgb(0, 0, 0)) << outline.x() << "," << outline.y();
    EXPECT_EQ(screen.pixel(22, 22), qRgb(255, 0, 0));
    EXPECT_EQ(screen.pixel(37, 27), qRgb(255, 0, 0));

    QImage filled = atRatioTwo(QImage(200, 120, QImage::Format_RGB32));
    filled.fill(backgroundColour);
    Canvas(filled).fill(30, 10, 34, 12, Qt::green);
    EXPECT_EQ(inkBounds(filled, backgroundColour), QRect(60, 20, 8, 4));

    QImage round = atRatioTwo(QImage(200, 120, QImage::Format_RGB32));
    round.fill(backgroundColour);
    Canvas(round).ellipse(40, 20, 80, 60, Qt::red);
    EXPECT_EQ(inkBounds(round, backgroundColour), QRect(80, 40, 80, 80));
    EXPECT_EQ(round.pixel(120, 80), qRgb(255, 0, 0));
}

TEST(CanvasAtRatioTwo, MaskedSpriteShowsTheFigureOverAnUntouchedBackground)
{
    // The sprite and mask of the test above, drawn at 2.
    const auto doubled = [](const QImage& units) {
        // scaled() without a smoothing argument repeats pixels instead of blending them, so each
        // becomes a 2 x 2 block of the exact colour that AND and OR rely on.
        return atRatioTwo(units.convertToFormat(QImage::Format_RGB32).scaled(units.size() * 2));
    };
    QImage screen = atRatioTwo(QImage(200, 120, QImage::Format_RGB32));
    screen.fill(backgroundColour);
    QImage scratch = atRatioTwo(QImage(160, 160, QImage::Format_RGB32));
    Canvas work(scratch);
    work.copyBlock(0, 0, 20, 20, screen, 30, 20);
    work.copyBlock(0, 0, 20, 20, doubled(sprite(QImage::Format_Indexed8, true)), 0, 0, BlockMode::And);
    work.copyBlock(0, 0, 20, 20, doubled(sprite(QImage::Format_Indexed8, false)), 0, 0, BlockMode::Or);
    Canvas(screen).copyBlock(30, 20, 20, 20, scratch, 0, 0);
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const bool onFigure = x >= 70 && x < 90 && y >= 50 && y < 70;
            ASSERT_EQ(screen.pixel(x, y) & 0xffffff, (onFigure ? figureColour : backgroundColour) & 0xffffff)
                << x << "," << y;
        }
}

TEST(CanvasAtRatioTwo, TextIsSetAtTwiceThePixelSizeInItsPlace)
{
    const GameFont units = makeGameFont(24, 8, false), font = makeGameFont(24, 8, false, 2);
    EXPECT_GE(font.font.pixelSize(), 2 * units.font.pixelSize() - 1);
    EXPECT_LE(font.cellHeight, 48);
    const int advance = QFontMetrics(font.font).horizontalAdvance(QStringLiteral("100%"));
    QImage screen = atRatioTwo(QImage(1280, 200, QImage::Format_RGB32));
    screen.fill(Qt::black);
    Canvas(screen).text(300, 40, QStringLiteral("100%"), font, Qt::green, Align::Right);
    const QRect ink = inkBounds(screen, qRgb(0, 0, 0));
    EXPECT_GE(ink.top(), 80);
    EXPECT_LT(ink.bottom(), 80 + font.cellHeight);
    // Side bearings of two units at most, as at 1.
    EXPECT_NEAR(ink.right() + 1, 600, 4);
    // The right edge of 300 units is pixel 600, while advance comes from the enlarged font and is
    // in pixels already, so it is not doubled.
    EXPECT_NEAR(ink.left(), 600 - advance, 4);
}

// The weighted lower-case average width that the fonts are sized by (weights per thousand).
double weightedAverageWidth(const QFont& font)
{
    static const int weights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20,
                                    56, 56, 17, 4,  49, 56, 71, 31, 10, 18, 3,  18, 2};
    const QFontMetricsF metrics(font);
    // The space's 166 and the letters' 834 add up to 1000, the divisor below; changed weights must
    // keep that sum, or a font with every glyph 8 wide would no longer average 8.
    double sum = 166 * metrics.horizontalAdvance(QLatin1Char(' '));
    for (int i = 0; i < 26; ++i)
        sum += weights[i] * metrics.horizontalAdvance(QLatin1Char(char('a' + i)));
    return sum / 1000;
}

TEST(GameFont, FiveStylesHaveTheirCellHeightAndAverageWidth)
{
    struct Case {
        int cell;
        int width;
        bool italic;
        int measuredCell;
    };
    // The 48 by 20 font is expected to measure 47: the cell height is held against what the font
    // yields, not against the height asked for.
    for (const Case& c : {Case{20, 8, false, 20}, Case{24, 8, false, 24}, Case{24, 10, true, 24},
                          Case{48, 20, true, 47}, Case{36, 16, true, 36}}) {
        const GameFont f = makeGameFont(c.cell, c.width, c.italic);
        EXPECT_EQ(f.cellHeight, c.measuredCell) << c.cell;
        EXPECT_EQ(f.font.italic(), c.italic);
        EXPECT_NEAR(weightedAverageWidth(f.font), c.width, 0.35) << c.cell << "/" << c.width;
    }
}

TEST(TimerPeriod, ReadsTheTimeoutAsUnsignedWithAFloor)
{
    EXPECT_EQ(QtTimers::periodFor(1000), 1000);
    EXPECT_EQ(QtTimers::periodFor(100), 100);
    EXPECT_EQ(QtTimers::periodFor(0), QtTimers::minimumPeriod);
    EXPECT_EQ(QtTimers::periodFor(5), QtTimers::minimumPeriod);
    // Read as an unsigned 16-bit number, -200 becomes 65536 - 200 = 65336, a long period instead
    // of the floor.
    EXPECT_EQ(QtTimers::periodFor(-200), 65336);
}

TEST(Wait, ReturnsOnceTheTickCountHasAdvanced)
{
    testing::FakePlatform fake;
    const uint32_t start = fake.clock.now;
    wait(500);
    EXPECT_EQ(fake.clock.now - start, 500u);
    wait(0);
    wait(-3);
    EXPECT_EQ(fake.clock.now - start, 500u);

    fake.clock.now = 0xffffff00u; // the tick count wraps during the pause
    wait(1000);
    // The count wraps after 0x100 = 256 ticks and the other 744 follow from zero. A loop running
    // while now is below start + 1000 would stop at once, as that sum wraps to 744.
    EXPECT_EQ(fake.clock.now, 1000u - 0x100u);
}

TEST(Wait, RealClockSleepsAtLeastTheGivenTime)
{
    QtClock clock;
    platform().clock = &clock;
    const uint32_t start = clock.tickCount();
    wait(30);
    // An EXPECT lets the test go on after a failure, so the reset below still runs; without it
    // platform() would keep a pointer to a clock that dies with this scope.
    EXPECT_GE(clock.tickCount() - start, 30u);
    platform() = Platform{};
}

TEST(QuitSignals, TermAndIntBecomeOneCallOnTheEventLoop)
{
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        int calls = 0;
        QuitSignals quitSignals([&calls] { ++calls; });
        ASSERT_EQ(std::raise(signal), 0);
        // raise() returns after the handler has run, so a call made straight from the handler
        // would already be counted here.
        EXPECT_EQ(calls, 0) << "nothing may run inside the signal handler";
        QElapsedTimer waited;
        waited.start();
        while (calls == 0 && waited.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(calls, 1);
    }
}

TEST(QuitSignalsDeathTest, SignalsEndTheProgramAtOnceAgainWhenTheyAreGone)
{
    // The statement runs in a child process, as it is meant to end it. The inner braces destroy
    // quitSignals before the signal is raised, and KilledBySignal matches only if SIGTERM has its
    // default action again.
    EXPECT_EXIT(
        {
            { QuitSignals quitSignals([] {}); }
            std::raise(SIGTERM);
        },
        ::testing::KilledBySignal(SIGTERM), "");
}

} // namespace
} // namespace kelvoro
