/*
 * Paints a keyboard of the Ansi shape with the legends of a given layout: the character keys by
 * index, then the space bar, the decorative keys and both Shift keys unlit. Each key starts with
 * drawKeyCap, and legends are placed from the face of the cap. No body is painted under the caps,
 * so that has to be there already. Pen, brush and font changes made outside drawKeyCap stay on the
 * painter, and some later steps depend on them.
 */
#include "keyboard.h"

#include "colours.h"
#include "keycap.h"
#include "core/keyboard_layouts.h"
#include "paint.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace artgen {
using namespace kelvoro;
namespace {

// Decorative keys that the game never lights; they only make the board read as a keyboard.
constexpr const ShapeGeometry& usShape = shapeGeometry(KeyboardShape::Ansi);
// These places come from the Ansi shape at compile time, so they stay put whichever layout is
// drawn.
constexpr QRect tabKey = usShape.tabKey;
constexpr QRect backspaceKey = usShape.backspaceKey;
constexpr QRect capsLockKey = usShape.capsLockKey;
constexpr QRect enterKey = usShape.enterKey;

// A character above U+FFFF becomes two QChars, so legends are handled and compared as strings.
QString legend(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

// The legends are the one place where a layout shows on the picture.
void drawCharacterKey(QPainter &p, KeyPlace key, char32_t plain, char32_t shifted, bool ridge)
{
    const QRectF face = drawKeyCap(p, keyCapAt(key), plainCap());
    const QColor ink(plainCap().legend);
    const qreal cx = face.center().x();
    // A key whose shifted character is just the capital of the plain one shows a single large
    // legend: a and A give "A". Otherwise both are shown, the shifted one on top, as with 1 and !.
    if (legend(shifted) != legend(plain).toUpper()) {
        p.setFont(artFont(Face::Sans, 13, true));
        drawCentred(p, {cx, face.top() + 9}, legend(shifted), ink);
        drawCentred(p, {cx, face.bottom() - 10}, legend(plain), ink);
    } else {
        p.setFont(artFont(Face::Sans, 17, true));
        drawCentred(p, {cx, face.center().y() + 1}, legend(shifted), ink);
    }
    // The little ridge that fingers find without looking: a mark of the key, whatever it types.
    if (ridge) {
        p.setPen(QPen(QColor(capSide), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cx - 5, face.bottom() - 4), QPointF(cx + 5, face.bottom() - 4));
    }
}

// d is the direction and n its perpendicular. From (0, 0) to (10, 0) the head runs (6, 3), (10,
// 0), (6, -3). The lower bound of 1 prevents a division by zero when both points coincide. The pen
// stays set for the caller.
void drawArrow(QPainter &p, QPointF from, QPointF to, const QColor &ink)
{
    const QPointF d = (to - from) / std::max(1.0, std::hypot((to - from).x(), (to - from).y()));
    const QPointF n(-d.y(), d.x());
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    p.drawPolyline(QList<QPointF>{to - 4 * d + 3 * n, to, to - 4 * d - 3 * n});
}

// The head takes the upper half of the height and the stem half of the width: 7 and 13 give a head
// 14 wide and 6.5 high on a stem 7 wide. The path is closed, so it can be outlined or filled.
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

void drawModifier(QPainter &p, const QRect &key, const QString &name)
{
    const QRectF face = drawKeyCap(p, key, modifierCap());
    p.setFont(artFont(Face::Sans, 9, true));
    p.setPen(QColor(modifierCap().legend));
    p.drawText(face.adjusted(0, 3, 0, 0), Qt::AlignHCenter | Qt::AlignTop, name);
}

void drawModifiers(QPainter &p)
{
    const QColor ink(modifierCap().legend);

    drawModifier(p, tabKey, QStringLiteral("Tab"));
    // drawModifier doesn't hand back the face, so its insets from drawKeyCap are repeated here and
    // for the keys below; they must change together.
    const QRectF tab = QRectF(tabKey).adjusted(3, 2, -3, -6);
    drawArrow(p, {tab.left() + 14, tab.bottom() - 9}, {tab.right() - 14, tab.bottom() - 9}, ink);
    // The bar the arrow runs up against, drawn with the pen that drawArrow left set and centred on
    // the arrow's height.
    p.drawLine(QPointF(tab.right() - 13, tab.bottom() - 13), QPointF(tab.right() - 13, tab.bottom() - 5));

    drawKeyCap(p, backspaceKey, modifierCap());
    const QRectF back = QRectF(backspaceKey).adjusted(3, 2, -3, -6);
    drawArrow(p, {back.right() - 2, back.center().y()}, {back.left() + 2, back.center().y()}, ink);

    // Too narrow for its name: an arrow on a bar, and the lock's lamp.
    const QRectF caps = drawKeyCap(p, capsLockKey, modifierCap());
    p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(upArrow(caps.center().x(), caps.top() + 4, 5, 10));
    p.drawLine(QPointF(caps.center().x() - 2.5, caps.top() + 17), QPointF(caps.center().x() + 2.5, caps.top() + 17));
    p.setPen(QPen(QColor(slab), 1));
    p.setBrush(QColor(0xff8de07a));
    p.drawEllipse(QPointF(caps.center().x(), caps.bottom() - 7), 2.5, 2.5);

    drawModifier(p, enterKey, QStringLiteral("Enter"));
    const QRectF enter = QRectF(enterKey).adjusted(3, 2, -3, -6);
    const qreal y = enter.bottom() - 9;
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // This stroke ends where the arrow starts, and together they form the bent Return sign.
    p.drawLine(QPointF(enter.right() - 8, y - 7), QPointF(enter.right() - 8, y));
    drawArrow(p, {enter.right() - 8, y}, {enter.left() + 8, y}, ink);
}

}  // namespace

void drawShiftKey(QPainter &p, const QRect &place, bool lit)
{
    const CapStyle &style = lit ? litCap() : modifierCap();
    const QRectF face = drawKeyCap(p, place, style);
    const QColor ink(style.legend);

    // A hollow upward arrow above the word; filled while lit.
    p.setPen(QPen(ink, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Unlit needs an explicit empty brush: drawModifiers leaves the lamp's brush set, and it would
    // fill the arrow.
    p.setBrush(lit ? QBrush(ink) : QBrush(Qt::NoBrush));
    p.drawPath(upArrow(face.center().x(), face.top() + 3, 7, 13));

    p.setFont(artFont(Face::Sans, 9, true));
    p.setPen(ink);
    p.drawText(face.adjusted(0, 0, 0, -1), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Shift"));
}

// Both characters are dereferenced at once, so the layout must supply a plain and a shifted one
// for every key index.
void drawKeyboard(QPainter &p, LayoutId layout)
{
    for (int key = 0; key < characterKeyCount; ++key)
        drawCharacterKey(p, keyPlaceOf(key), *characterAt(layout, {key, false}), *characterAt(layout, {key, true}),
                         hasHomeRidge(key));
    drawKeyCap(p, spaceBar, plainCap());
    drawModifiers(p);
    for (QPoint place : shiftPlaces)
        drawShiftKey(p, QRect(place, shiftSize), false);
}

}  // namespace artgen
