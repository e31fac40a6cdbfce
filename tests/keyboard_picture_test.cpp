// The keys' legends drawn at run time for a national layout on the ISO shape, at two ratios.
#include "core/geometry.h"
#include "keycaps/key_colours.h"
#include "keycaps/keyboard_painter.h"
#include "platform/system_layouts.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace kelvoro {
namespace {

QImage slabPicture(qreal ratio)
{
    QImage image(screenSize * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(slab));
    return image;
}

QImage keyboardOf(const LayoutCharacters& layout, KeyboardShape shape, qreal ratio)
{
    QImage image = slabPicture(ratio);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawKeyboard(p, layout, shape);
    return image;
}

QImage block(const QImage& image, const QRect& area)
{
    const qreal r = image.devicePixelRatio();
    return image.copy(QRect((QPointF(area.topLeft()) * r).toPoint(), (QSizeF(area.size()) * r).toSize()));
}

// Pixels near a colour: antialiased text has few of the exact one.
int pixelsLike(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (std::abs(qRed(c) - qRed(colour)) + std::abs(qGreen(c) - qGreen(colour)) + std::abs(qBlue(c) - qBlue(colour)) < 60)
                ++count;
        }
    return count;
}

QRect capOf(KeyboardShape shape, const char* xkbName)
{
    return keyCapAt(*shapeGeometry(shape).keyPlaces[*physicalKeyIndex(xkbName)]);
}

TEST(KeyboardPicture, AGermanIsoKeyboardShowsItsLettersTheIsoKeyAndItsDeadKeys)
{
    SystemLayouts system;
    const std::shared_ptr<const LayoutCharacters> german = system.layout(*XkbLayoutName::fromText("de"));
    ASSERT_TRUE(german) << "needs xkb-data";
    const std::shared_ptr<const LayoutCharacters> us = system.layout(*XkbLayoutName::fromText("us"));
    ASSERT_TRUE(us);
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage keyboard = keyboardOf(*german, KeyboardShape::Iso, ratio);

        // Ö on the key right of L: the keyboard's cap there is that key drawn alone.
        QImage alone = slabPicture(ratio);
        {
            QPainter p(&alone);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            drawCharacterKey(p, capOf(KeyboardShape::Iso, "AC10"), german->keys[*physicalKeyIndex("AC10")], false);
        }
        const QRect oKey = capOf(KeyboardShape::Iso, "AC10");
        EXPECT_EQ(block(keyboard, oKey), block(alone, oKey));
        EXPECT_NE(block(keyboard, oKey), block(keyboardOf(*us, KeyboardShape::Iso, ratio), oKey))
            << "the US semicolon key looks the same";

        // The ISO key has a cap of its own where the ANSI keyboard has its left Shift.
        const QRect isoCap = capOf(KeyboardShape::Iso, "LSGT");
        const int isoFace = pixelsLike(block(keyboard, isoCap), capFaceTop);
        EXPECT_GT(isoFace, 200 * ratio * ratio);
        EXPECT_GT(pixelsLike(block(keyboard, isoCap), capLegend), 5 * ratio * ratio) << "its < > legends";
        EXPECT_LT(pixelsLike(block(keyboardOf(*german, KeyboardShape::Ansi, ratio), isoCap), capFaceTop), isoFace / 4)
            << "ANSI has only the white word Shift there";

        // The dead ^ left of 1 is marked; the a, a plain letter, is not.
        EXPECT_GT(pixelsLike(block(keyboard, capOf(KeyboardShape::Iso, "TLDE")), deadKeyLegend), 5 * ratio * ratio);
        EXPECT_EQ(pixelsLike(block(keyboard, capOf(KeyboardShape::Iso, "AC01")), deadKeyLegend), 0);
    }
}

} // namespace
} // namespace kelvoro
