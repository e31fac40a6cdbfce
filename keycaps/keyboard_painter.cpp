/*
 * Composes the keyboard picture from key caps, with legends and symbols placed relative to the
 * face each cap returns. drawKeyboard paints the character keys that the shape has, then the space
 * bar, the modifiers and the unlit Shift keys; the lit Shift and AltGr looks are separate calls.
 * The drawing functions share no state but the painter, and they leave their own font, pen and
 * brush on it, so each step sets what it needs before it draws. layoutDependentAreas walks the
 * same geometry as drawKeyboard, so a change to which keys are drawn there has to be matched in
 * it.
 */
#include "keycaps/keyboard_painter.h"

#include "core/geometry.h"
#include "keycaps/drawn_text.h"
#include "keycaps/key_cap.h"
#include "keycaps/key_colours.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kelvoro {

namespace {

QString legend(const KeySymbol& symbol)
{
    // The character is a whole code point: one above U+FFFF becomes two UTF-16 units in the
    // string.
    return symbol.empty() ? QString() : QString::fromUcs4(&symbol.character, 1);
}

// A dead key types nothing by itself: its accent shows in a colour that no typed character has,
// and on the large legends in a dotted circle, as the accent alone is written. The small AltGr
// legends have no room for the circle.
void drawSymbol(QPainter& p, QPointF centre, const KeySymbol& symbol, QRgb ink, bool circled)
{
    if (!symbol.dead) {
        drawCentred(p, centre, legend(symbol), QColor(ink));
        return;
    }
    drawCentred(p, centre, legend(symbol), QColor(deadKeyLegend));
    if (!circled)
        return;
    // Scales with the font the caller has set, which must be sized in pixels: 17 gives a radius of
    // 7.14, 13 gives 5.46.
    const qreal radius = p.font().pixelSize() * 0.42;
    p.save();
    p.setPen(QPen(QColor(deadKeyLegend), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// One capital for a letter whose Shift level is only its upper case, else both levels.
bool showsOneLegend(const KeySymbol& plain, const KeySymbol& shifted)
{
    // 'a' with 'A' shows one legend; '1' with '!' shows two, since upper-casing '1' leaves it '1'.
    // A dead key on either level keeps both legends unless the other level is empty, because its
    // accent must stay visible.
    return shifted.empty() || plain.empty()
           || (!plain.dead && !shifted.dead && legend(shifted) == legend(plain).toUpper());
}

// Draws two levels of a key in one column around cx, Shift above plain, or a single legend at the
// face's middle. The font is set before drawSymbol, which measures both the text and the dotted
// circle from it.
void drawLevelPair(QPainter& p, const QRectF& face, qreal cx, const KeySymbol& plain, const KeySymbol& shifted,
                   qreal pairSize, qreal oneSize, QRgb ink, bool circled)
{
    if (showsOneLegend(plain, shifted)) {
        p.setFont(artFont(Face::Sans, oneSize, true));
        // The shifted symbol is the capital of a letter; the plain one stands in only when Shift
        // gives nothing.
        drawSymbol(p, {cx, face.center().y() + 1}, shifted.empty() ? plain : shifted, ink, circled);
    } else {
        p.setFont(artFont(Face::Sans, pairSize, true));
        drawSymbol(p, {cx, face.top() + 9}, shifted, ink, circled);
        drawSymbol(p, {cx, face.bottom() - 10}, plain, ink, circled);
    }
}

void drawArrow(QPainter& p, QPointF from, QPointF to, const QColor& ink)
{
    // d points along the arrow and n across it. The lower bound of 1 avoids dividing by zero when
    // both ends coincide. From (0, 0) to (20, 0), d is (1, 0) and n is (0, 1), so the head's
    // strokes end at (16, 3) and (16, -3).
    const QPointF d = (to - from) / std::max(1.0, std::hypot((to - from).x(), (to - from).y()));
    const QPointF n(-d.y(), d.x());
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    p.drawPolyline(QList<QPointF>{to - 4 * d + 3 * n, to, to - 4 * d - 3 * n});
}

// Outlines the arrow clockwise from its tip: the head takes the upper half of the height and the
// stem is half as wide as the head. A half width of 7 and a height of 13 give a head 14 wide and
// 6.5 high on a stem 7 wide.
QPainterPath upArrow(qreal cx, qreal top, qreal halfWidth, qreal height)
{
    const qreal stem = halfWidth / 2, head = height / 2;
    QPainterPath arrow;
    arrow.moveTo(cx, top);
    arrow.lineTo(cx + halfWidth, top + head);
    arrow.lineTo(cx + stem, top + head);
    arrow.lineTo(cx + stem, top + height);
    arrow.lineTo(cx - stem, top + height);
    arrow.lineTo(cx - stem, top + head);
    arrow.lineTo(cx - halfWidth, top + head);
    arrow.closeSubpath();
    return arrow;
}

void drawModifierName(QPainter& p, const QRectF& face, const QString& name)
{
    p.setFont(artFont(Face::Sans, 9, true));
    p.setPen(QColor(modifierCap().legend));
    // Aligned to the top, which leaves the lower part of the face free for the arrows on Tab and
    // Enter.
    p.drawText(face.adjusted(0, 3, 0, 0), Qt::AlignHCenter | Qt::AlignTop, name);
}

// Decorative keys that the game never lights; they only make the board read as a keyboard.
void drawModifiers(QPainter& p, const ShapeGeometry& shape)
{
    const QColor ink(modifierCap().legend);

    drawModifierName(p, drawKeyCap(p, shape.tabKey, modifierCap()), QStringLiteral("Tab"));
    // The same insets as the face in key_cap.cpp, here and for Backspace and Enter below; if they
    // change there, these must follow or the arrows drift off the faces.
    const QRectF tab = QRectF(shape.tabKey).adjusted(3, 2, -3, -6);
    drawArrow(p, {tab.left() + 14, tab.bottom() - 9}, {tab.right() - 14, tab.bottom() - 9}, ink);
    // Drawn with the pen drawArrow has just set. The bar stands one unit past the arrow's tip and
    // reaches 4 units above and below its line.
    p.drawLine(QPointF(tab.right() - 13, tab.bottom() - 13), QPointF(tab.right() - 13, tab.bottom() - 5));

    if (!shape.backspaceKey.isEmpty()) {
        drawKeyCap(p, shape.backspaceKey, modifierCap());
        const QRectF back = QRectF(shape.backspaceKey).adjusted(3, 2, -3, -6);
        drawArrow(p, {back.right() - 2, back.center().y()}, {back.left() + 2, back.center().y()}, ink);
    }

    // Too narrow for its name: an arrow on a bar, and the lock's lamp.
    const QRectF caps = drawKeyCap(p, shape.capsLockKey, modifierCap());
    p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(upArrow(caps.center().x(), caps.top() + 4, 5, 10));
    p.drawLine(QPointF(caps.center().x() - 2.5, caps.top() + 17), QPointF(caps.center().x() + 2.5, caps.top() + 17));
    p.setPen(QPen(QColor(slab), 1));
    p.setBrush(QColor(0xff8de07a));
    p.drawEllipse(QPointF(caps.center().x(), caps.bottom() - 7), 2.5, 2.5);

    // An empty upper part means a one-row Enter. In both cases the face returned belongs to
    // enterKey, so the name lands there and not on the upper part.
    const QRectF enterFace = shape.enterUpperPart.isEmpty()
                                 ? drawKeyCap(p, shape.enterKey, modifierCap())
                                 : drawJoinedKeyCap(p, shape.enterKey, shape.enterUpperPart, modifierCap());
    drawModifierName(p, enterFace, QStringLiteral("Enter"));
    const QRectF enter = QRectF(shape.enterKey).adjusted(3, 2, -3, -6);
    const qreal y = enter.bottom() - 9;
    // drawModifierName has left its own pen, so the stroke's pen is set here, equal to the one
    // drawArrow uses, and the two lines join as one hooked arrow.
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(enter.right() - 8, y - 7), QPointF(enter.right() - 8, y));
    drawArrow(p, {enter.right() - 8, y}, {enter.left() + 8, y}, ink);
}

// Goes by the key's position and not its character, so the ridges stay put when the layout
// changes.
bool hasHomeRidge(int key)
{
    return key == physicalKey("AC04") || key == physicalKey("AC07");
}

} // namespace

void drawCharacterKey(QPainter& p, const QRect& cap, const std::array<KeySymbol, keyLevelCount>& levels, bool ridge)
{
    const QRectF face = drawKeyCap(p, cap, plainCap());
    // The order of the levels is fixed by this binding: plain, Shift, AltGr, Shift with AltGr. It
    // compiles only while there are exactly four.
    const auto& [plain, shifted, altGr, shiftedAltGr] = levels;
    if (altGr.empty() && shiftedAltGr.empty()) {
        drawLevelPair(p, face, face.center().x(), plain, shifted, 13, 17, plainCap().legend, true);
    } else {
        // On a face 34 wide the columns are centred 10.88 and 26.18 from its left edge, and the
        // main legends shrink to make room.
        drawLevelPair(p, face, face.left() + face.width() * 0.32, plain, shifted, 12, 15, plainCap().legend, true);
        drawLevelPair(p, face, face.left() + face.width() * 0.77, altGr, shiftedAltGr, 10, 10, altGrLegend, false);
    }
    // The little ridge that fingers find without looking: a mark of the key, whatever it types.
    if (ridge) {
        const qreal cx = face.center().x();
        p.setPen(QPen(QColor(capSide), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cx - 5, face.bottom() - 4), QPointF(cx + 5, face.bottom() - 4));
    }
}

void drawShiftKey(QPainter& p, const QRect& place, bool lit)
{
    const CapStyle& style = lit ? litCap() : modifierCap();
    const QRectF face = drawKeyCap(p, place, style);
    const QColor ink(style.legend);

    // A hollow upward arrow above the word; filled while lit.
    p.setPen(QPen(ink, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Set in both cases, since a brush left by an earlier call would otherwise fill the hollow
    // arrow.
    p.setBrush(lit ? QBrush(ink) : QBrush(Qt::NoBrush));
    p.drawPath(upArrow(face.center().x(), face.top() + 3, 7, 13));

    p.setFont(artFont(Face::Sans, 9, true));
    p.setPen(ink);
    p.drawText(face.adjusted(0, 0, 0, -1), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Shift"));
}

void drawKeyboard(QPainter& p, const LayoutCharacters& layout, KeyboardShape shape)
{
    const ShapeGeometry& geometry = shapeGeometry(shape);
    // Keys without a place on this shape are skipped. The space bar is left out too, as it has a
    // fixed rectangle of its own and no legends.
    for (int key = 0; key < physicalKeyCount; ++key)
        if (key != spaceBarKey && geometry.keyPlaces[key])
            drawCharacterKey(p, keyCapAt(*geometry.keyPlaces[key]), layout.keys[key], hasHomeRidge(key));
    drawKeyCap(p, spaceBar, plainCap());
    drawModifiers(p, geometry);
    for (QPoint place : geometry.shiftPlaces)
        drawShiftKey(p, QRect(place, shiftSize), false);
}

void drawLitAltGrKey(QPainter& p, const QRect& place)
{
    const QRectF face = drawKeyCap(p, place, litCap());
    p.setFont(artFont(Face::Sans, 10, true));
    p.setPen(QColor(litCap().legend));
    p.drawText(face, Qt::AlignCenter, QStringLiteral("AltGr"));
}

std::vector<QRect> layoutDependentAreas()
{
    // Collects the caps of both shapes, so one list serves a change of layout as well as a change
    // of shape.
    std::vector<QRect> areas;
    for (KeyboardShape shape : {KeyboardShape::Ansi, KeyboardShape::Iso}) {
        const ShapeGeometry& geometry = shapeGeometry(shape);
        for (int key = 0; key < physicalKeyCount; ++key)
            if (key != spaceBarKey && geometry.keyPlaces[key])
                areas.push_back(keyCapAt(*geometry.keyPlaces[key]));
        for (QPoint place : geometry.shiftPlaces)
            areas.push_back(QRect(place, shiftSize));
        for (const QRect& key : {geometry.backspaceKey, geometry.enterKey, geometry.enterUpperPart})
            if (!key.isEmpty())
                areas.push_back(key);
    }
    // std::unique drops only neighbouring repeats, so caps that both shapes share are first
    // brought together by sorting on y, then x: (50, 10) comes before (5, 40). Caps with the same
    // corner but different sizes are not equal and both stay.
    std::sort(areas.begin(), areas.end(), [](const QRect& a, const QRect& b) {
        return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
    });
    areas.erase(std::unique(areas.begin(), areas.end()), areas.end());
    return areas;
}

} // namespace kelvoro
