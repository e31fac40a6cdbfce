// Checks the embedded pictures on their real pixels against the places the game draws at, in
// every stored set: at scale s each game unit is s x s pixels.
#include "core/keyboard_layouts.h"
#include "platform/control_buttons.h"
#include "platform/pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

QImage picture(const char *name, int scale)
{
    return QImage(kelvoro::pictureResource(QLatin1String(name), scale));
}

QRgb rgb(const QImage &image, int x, int y) { return image.pixel(x, y) | 0xff000000; }

constexpr QRgb black = 0xff000000, white = 0xffffffff, cyan = 0xff00ffff;

enum class Depth { Indexed8, Mono, Argb };

struct Expected {
    const char *name;
    int width, height;
    Depth depth;
};

class ArtPictures : public testing::TestWithParam<int> {
protected:
    int s = GetParam();
    QImage picture(const char *name) const { return ::picture(name, s); }
    QRect scaled(const QRect &units) const { return QRect(units.topLeft() * s, units.size() * s); }
};
class ArtBackground : public ArtPictures {};
INSTANTIATE_TEST_SUITE_P(EachSet, ArtPictures, testing::Values(1, 2, 3));
INSTANTIATE_TEST_SUITE_P(EachSet, ArtBackground, testing::Values(1, 2, 3));

TEST_P(ArtPictures, HaveTheirSizeAndColourDepth)
{
    const Expected all[] = {
        {"back_bitmap", 640, 450, Depth::Indexed8}, {"title", 320, 240, Depth::Indexed8},
        {"target", 40, 50, Depth::Indexed8},        {"target_mk", 40, 50, Depth::Indexed8},
        {"key_right", 40, 50, Depth::Indexed8},     {"key_right_mk", 40, 50, Depth::Indexed8},
        {"key_wrong", 40, 40, Depth::Indexed8},     {"key_wrong_mk", 40, 40, Depth::Mono},
        {"shift", 40, 40, Depth::Indexed8},         {"ear_down", 70, 40, Depth::Indexed8},
        {"testcur_left", 32, 32, Depth::Argb},      {"testicon", 64, 64, Depth::Argb},
    };
    for (const Expected &e : all) {
        SCOPED_TRACE(e.name);
        const QImage image = picture(e.name);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(e.width, e.height) * s);
        switch (e.depth) {
        case Depth::Indexed8:
            EXPECT_EQ(image.format(), QImage::Format_Indexed8);
            EXPECT_LE(image.colorCount(), 256);
            break;
        case Depth::Mono:
            EXPECT_EQ(image.format(), QImage::Format_Mono);
            EXPECT_EQ(image.colorCount(), 2);
            break;
        case Depth::Argb:
            EXPECT_TRUE(image.hasAlphaChannel());
            break;
        }
    }
}

TEST_P(ArtPictures, SpritesAreBlackExactlyWhereTheirMasksAreWhite)
{
    const std::pair<const char *, const char *> pairs[] = {
        {"target", "target_mk"}, {"key_right", "key_right_mk"}, {"key_wrong", "key_wrong_mk"}};
    for (const auto &[spriteName, maskName] : pairs) {
        SCOPED_TRACE(spriteName);
        const QImage sprite = picture(spriteName), mask = picture(maskName);
        ASSERT_EQ(sprite.size(), mask.size());
        int figure = 0;
        for (int y = 0; y < sprite.height(); ++y)
            for (int x = 0; x < sprite.width(); ++x) {
                const QRgb m = rgb(mask, x, y);
                ASSERT_TRUE(m == black || m == white) << x << "," << y;
                EXPECT_EQ(rgb(sprite, x, y) == black, m == white) << x << "," << y;
                figure += m == black;
            }
        // An empty sprite and mask would agree everywhere; the figures fill most of their picture.
        EXPECT_GT(figure, sprite.width() * sprite.height() / 2);
    }
}

// The window's cursor has its hot spot at (0, 0): the fingertip must be right there, in the
// first unit, and like any two-colour cursor it is black, white or see-through.
TEST_P(ArtPictures, CursorIsTwoColouredWithItsTipInTheCorner)
{
    const QImage cursor = picture("testcur_left").convertToFormat(QImage::Format_ARGB32);
    int tip = 0;
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x)
            tip += qAlpha(cursor.pixel(x, y)) == 255;
    EXPECT_GT(tip, 0);
    int opaque = 0;
    for (int y = 0; y < cursor.height(); ++y)
        for (int x = 0; x < cursor.width(); ++x) {
            const QRgb c = cursor.pixel(x, y);
            if (qAlpha(c) == 0)
                continue;
            ASSERT_EQ(qAlpha(c), 255) << x << "," << y;
            EXPECT_TRUE(c == black || c == white) << x << "," << y;
            ++opaque;
        }
    EXPECT_GT(opaque, 200 * s * s);
}

TEST_P(ArtBackground, HoldsTheLiveSpritesOnSeamlessCyan)
{
    const QImage back = picture("back_bitmap");
    const struct {
        const char *sprite;
        QRect fill;  // what the game paints cyan after cutting the sprite out
    } sources[] = {{"target", {229, 53, 41, 51}}, {"key_right", {365, 53, 41, 51}}};
    for (const auto &source : sources) {
        SCOPED_TRACE(source.sprite);
        const QImage sprite = picture(source.sprite);
        const QRect fill = scaled(source.fill);
        const QPoint corner = fill.topLeft() + QPoint(s, s);
        for (int y = 0; y < sprite.height(); ++y)
            for (int x = 0; x < sprite.width(); ++x)
                ASSERT_EQ(rgb(back, corner.x() + x, corner.y() + y), rgb(sprite, x, y)) << x << "," << y;
        // The frame inside the fill and the ring just outside it must already be cyan,
        // or the fill would show as a patch.
        const QRect ring = fill.adjusted(-s, -s, s, s);
        for (int y = ring.top(); y <= ring.bottom(); ++y)
            for (int x = ring.left(); x <= ring.right(); ++x)
                if (!QRect(corner, sprite.size()).contains(x, y)) {
                    EXPECT_EQ(rgb(back, x, y), cyan) << x << "," << y;
                }
    }
}

TEST_P(ArtBackground, TimeStripHasOneMarkInEachStepOfTheBar)
{
    const QImage back = picture("back_bitmap");
    // Runs of columns that show anything but black inside the strip (40,117)-(610,187).
    std::vector<std::pair<int, int>> marks;
    for (int x = 40 * s; x < 610 * s; ++x) {
        bool lit = false;
        for (int y = 117 * s; y < 187 * s && !lit; ++y)
            lit = rgb(back, x, y) != black;
        if (lit && !marks.empty() && marks.back().second == x - 1)
            marks.back().second = x;
        else if (lit)
            marks.push_back({x, x});
    }
    const int stepEnds[] = {40, 110, 210, 310, 410, 510, 610};
    ASSERT_EQ(marks.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_GE(marks[i].first, stepEnds[i] * s) << "mark " << i;
        EXPECT_LT(marks[i].second, stepEnds[i + 1] * s) << "mark " << i;
    }
}

TEST_P(ArtBackground, ShowsAKeyCapAtEveryKeyPlace)
{
    const QImage back = picture("back_bitmap");
    // The keyboard body, seen in the gap between the caps of Q and W.
    const QRgb body = rgb(back, 119 * s, 255 * s);
    struct Row {
        int y, firstXx, keys;
    };
    const Row rows[] = {{200, 5, 14}, {250, 72, 12}, {300, 95, 11}, {350, 117, 10}, {400, 320, 1}};
    std::vector<QRect> places;
    for (const Row &row : rows)
        for (int i = 0; i < row.keys; ++i)
            places.emplace_back(row.firstXx + 45 * i + 5, row.y - 14, 40, 50);
    places.emplace_back(75, 360, 40, 40);  // the two Shift keys
    places.emplace_back(575, 360, 40, 40);
    for (const QRect &unscaled : places) {
        const QRect place = scaled(unscaled);
        SCOPED_TRACE(QStringLiteral("key place at %1,%2").arg(place.x()).arg(place.y()).toStdString());
        int cap = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                cap += rgb(back, x, y) != body;
        EXPECT_GT(cap, place.width() * place.height() * 7 / 10);
        EXPECT_NE(rgb(back, place.center().x(), place.center().y()), body);
    }
}

TEST_P(ArtBackground, FieldsTheGameWritesIntoAreBlack)
{
    const QImage back = picture("back_bitmap");
    const QRect fields[] = {
        {293, 50, 49, 48},   // the preview of the next character
        {538, 413, 55, 23},  // accuracy
        {160, 72, 50, 24},   // score
        {560, 72, 50, 24},   // high score
        {215, 413, 50, 24},  // level
    };
    for (const QRect &unscaled : fields) {
        const QRect field = scaled(unscaled);
        for (int y = field.top(); y <= field.bottom(); ++y)
            for (int x = field.left(); x <= field.right(); ++x)
                ASSERT_EQ(rgb(back, x, y), black) << x << "," << y;
    }
}

// Pictures the game copies opaque onto the background: the idle buttons the game draws must be
// the ones it writes into the background, and every other look must meet the background at its
// corners.
TEST_P(ArtBackground, OpaquePicturesMatchTheirPlaces)
{
    using kelvoro::ControlButton;
    QImage back = picture("back_bitmap");
    kelvoro::writeControlButtons(back);
    const auto button = [&back, this](ControlButton which, bool pressed) {
        return kelvoro::controlButtonPicture(which, pressed, s, back.colorTable());
    };
    const struct {
        const char *name;
        QImage image;
        QPoint place;
        bool whole;
    } overlays[] = {
        {"go", button(ControlButton::Go, false), {8, 303}, true},
        {"abort", button(ControlButton::Abort, false), {7, 335}, true},
        {"pause", button(ControlButton::Pause, false), {8, 367}, true},
        {"go_down", button(ControlButton::Go, true), {8, 303}, false},
        {"abort_down", button(ControlButton::Abort, true), {7, 335}, false},
        {"pause_down", button(ControlButton::Pause, true), {8, 367}, false},
        {"shift", picture("shift"), {75, 360}, false},
        {"shift", picture("shift"), {575, 360}, false},
        {"ear_down", picture("ear_down"), {280, 0}, false},
    };
    for (const auto &overlay : overlays) {
        SCOPED_TRACE(overlay.name);
        const QImage &image = overlay.image;
        const int w = image.width(), h = image.height();
        int differing = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool same = rgb(image, x, y) == rgb(back, overlay.place.x() * s + x, overlay.place.y() * s + y);
                const bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
                if (overlay.whole || corner) {
                    EXPECT_TRUE(same) << x << "," << y;
                }
                differing += !same;
            }
        // The other looks must actually look different.
        if (!overlay.whole) {
            EXPECT_GT(differing, w * h / 10);
        }
    }
}

// The anchor of a layout's numbered key.
QPoint anchorOfKey(int key)
{
    const kelvoro::KeyPlace place = kelvoro::keyPlaceOf(key);
    return {place.x, place.y};
}

// The face of a key cap, where its legends are, above its bottom edge. The ridge of the index fingers' home keys lies
// below the legends of a letter; a key with a ridge is compared above it.
QRect legendArea(QPoint anchor, bool aboveRidge)
{
    return QRect(anchor.x() + 10, anchor.y() - 7, 30, aboveRidge ? 28 : 30);
}


// How far two colours lie apart in their farthest channel.
int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Every key of a layout must look like the default picture's key that carries the same
// two characters: the legends are drawn alike, as crisp, only elsewhere. The colour table may round
// a shade of the face, and the finer sets an antialiased edge, a few steps differently at another
// place; a missing or wrong legend differs by far more (ink against face).
TEST_P(ArtBackground, EachLayoutsKeysShowItsLegends)
{
    using namespace kelvoro;
    const QImage usBack = picture("back_bitmap");
    for (const KeyboardLayout &layout : keyboardLayouts) {
        SCOPED_TRACE(std::string(layout.name));
        const QImage back = picture(std::string(layout.background).c_str());
        ASSERT_EQ(back.size(), usBack.size());
        EXPECT_EQ(back.format(), QImage::Format_Indexed8);
        for (int key = 0; key < characterKeyCount; ++key) {
            const char32_t plain = *characterAt(layout.id, {key, false});
            const KeyStroke us = *keyStrokeOf(defaultLayout, plain);
            ASSERT_EQ(characterAt(defaultLayout, {us.key, true}), characterAt(layout.id, {key, true}))
                << "no US key carries the pair of key " << key;
            const QRect mine = scaled(legendArea(anchorOfKey(key), hasHomeRidge(key) || hasHomeRidge(us.key)));
            const QRect theirs(scaled(legendArea(anchorOfKey(us.key), true)).topLeft(), mine.size());
            for (int y = 0; y < mine.height(); ++y)
                for (int x = 0; x < mine.width(); ++x)
                    ASSERT_LE(channelDistance(rgb(back, mine.x() + x, mine.y() + y),
                                              rgb(usBack, theirs.x() + x, theirs.y() + y)),
                              s == 1 ? 2 : 24)
                        << "key " << key << " ('" << char(plain) << "') at " << x << "," << y;
        }
    }
}

// Sprites, the Shift looks and the mascot are cut from or laid over the default picture; the
// other layouts' pictures may differ from it only on the character keys.
TEST_P(ArtBackground, LayoutsDifferOnlyOnTheCharacterKeys)
{
    using namespace kelvoro;
    const QImage usBack = picture("back_bitmap");
    std::vector<QRect> caps;
    for (int key = 0; key < characterKeyCount; ++key)
        caps.push_back(scaled(kelvoro::keyCapAt(kelvoro::keyPlaceOf(key))));
    for (const KeyboardLayout &layout : keyboardLayouts) {
        SCOPED_TRACE(std::string(layout.name));
        const QImage back = picture(std::string(layout.background).c_str());
        int differing = 0;
        for (int y = 0; y < back.height(); ++y)
            for (int x = 0; x < back.width(); ++x) {
                if (rgb(back, x, y) == rgb(usBack, x, y))
                    continue;
                ++differing;
                ASSERT_TRUE(std::any_of(caps.begin(), caps.end(), [&](const QRect &cap) { return cap.contains(x, y); }))
                    << x << "," << y;
            }
        if (layout.id != defaultLayout) {
            EXPECT_GT(differing, 1000 * s * s);
        }
    }
}

// A window picks the smallest set that is at least as fine as its screen; between two sets the
// finer one is scaled down once, when it is loaded.
TEST(ArtSets, EachRatioUsesTheNextLargerSetScaledOnce)
{
    const std::pair<qreal, int> sets[] = {{1, 1}, {1.25, 2}, {1.5, 2}, {1.75, 2}, {2, 2}, {2.5, 3}, {3, 3}, {4, 3}};
    for (const auto &[ratio, set] : sets)
        EXPECT_EQ(kelvoro::pictureSetFor(ratio), set) << ratio;

    const auto back = kelvoro::loadPicture(QStringLiteral("back_bitmap"), 1.5);
    EXPECT_EQ(back->size(), QSize(960, 675));
    EXPECT_EQ(back->devicePixelRatio(), 1.5);
    EXPECT_EQ(back->format(), QImage::Format_RGB32);
    // A scaled mask is still a mask: every pixel figure or background.
    const auto mask = kelvoro::loadMask(QStringLiteral("target_mk"), 1.5);
    EXPECT_EQ(mask->size(), QSize(60, 75));
    for (int y = 0; y < mask->height(); ++y)
        for (int x = 0; x < mask->width(); ++x) {
            const QRgb m = rgb(*mask, x, y);
            ASSERT_TRUE(m == black || m == white) << x << "," << y;
        }
    // At a whole ratio the stored set is used as it is.
    EXPECT_EQ(kelvoro::loadPicture(QStringLiteral("shift"), 2)->convertToFormat(QImage::Format_RGB32),
              picture("shift", 2).convertToFormat(QImage::Format_RGB32));
}

}  // namespace
