/*
 * Paints the whole game screen into one image, from back to front, so each layer may cover the
 * ones before it. The helpers share one painter and don't restore its pen, brush or font, so a
 * helper that draws with them sets its own first. Positions are in game-screen units at any scale;
 * only the canvas is told the scale. The sprites, the ears, the layout and the words are what a
 * caller can vary.
 */
#include "background.h"

#include "colours.h"
#include "core/geometry.h"
#include "core/layout_in_force.h"
#include "keycaps/keyboard_painter.h"
#include "mascot.h"
#include "paint.h"
#include "platform/control_buttons.h"
#include "platform/field_captions.h"

#include <QPainterPath>

namespace artgen {
using namespace kelvoro;
namespace {

void drawBackdrop(QPainter &p)
{
    const QRectF screen(QPointF(0, 0), QSizeF(screenSize));
    p.fillRect(screen, verticalGradient(screen, QColor(backdropTop), QColor(backdropBottom)));

    const QPointF sparkles[] = {{34, 14}, {78, 30}, {128, 10}, {520, 12}, {566, 30}, {612, 14}};
    // The outer sparkles, at x 34, 78 and 612, are drawn with 5, the inner ones, at 128, 520 and
    // 566, with 3.5.
    for (QPointF at : sparkles)
        drawSparkle(p, at, at.x() < 100 || at.x() > 600 ? 5 : 3.5, QColor(label).lighter(115));

    p.setFont(artFont(Face::Serif, 27, true, true));
    const QColor shadow(0xff0d1030);
    // The two halves of the title flank the ears with equal gaps: this one ends 8 units before
    // them, and since QRect::right() is the last column inside, the + 9 below also leaves 8.
    drawShadowed(p, QRectF(0, 4, earArea.left() - 8, 34), Qt::AlignRight | Qt::AlignVCenter,
                 QStringLiteral("Kelvoro's"), QColor(label), shadow);
    drawShadowed(p, QRectF(earArea.right() + 9, 4, 280, 34), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("Typing Class"), QColor(label), shadow);
}

// A black field in a light bezel; the game writes the caption and the figure into it.
void drawNumberBox(QPainter &p, const QRect &field)
{
    p.setPen(Qt::NoPen);
    p.setBrush(verticalGradient(field, QColor(bezel), QColor(bezel).darker(170)));
    // The bezel is a filled plate 3 units larger on each side; the black fill that follows leaves
    // only its rim showing, so the order matters.
    p.drawRoundedRect(QRectF(field).adjusted(-3, -3, 3, 3), 5, 5);
    p.fillRect(field, QColor(black));
}

// The sign of dx turns the arrow: with 9 the base lies left of the tip and it points right, with
// -9 it points left.
void drawTriangle(QPainter &p, QPointF tip, qreal dx)
{
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(-dx, -7));
    arrow.lineTo(tip + QPointF(-dx, 7));
    arrow.closeSubpath();
    p.fillPath(arrow, QColor(cyanRim));
}

// The cyan stage: the game's two sprite sources sit on it until the first paint turns
// their places cyan too, and the next character is shown in its middle.
void drawStage(QPainter &p, const BackgroundParts &parts)
{
    p.setPen(QPen(QColor(cyanRim), 2));
    p.setBrush(QColor(cyan));
    // Half of the 2-unit pen falls outside the outline, so the inset of 1 keeps the stroke inside
    // cyanPanel.
    p.drawRoundedRect(QRectF(cyanPanel).adjusted(1, 1, -1, -1), 8, 8);

    p.setPen(Qt::NoPen);
    p.setBrush(verticalGradient(previewBox, QColor(0xff1f2a55), QColor(0xff0f1430)));
    p.drawRoundedRect(QRectF(previewWell).adjusted(-3, -3, 3, 3), 4, 4);
    p.fillRect(previewWell, QColor(black));
    drawTriangle(p, {previewWell.left() - 6.0, 74}, 9);
    drawTriangle(p, {previewWell.right() + 7.0, 74}, -9);

    // Marquee lights along the stage's edges, clear of the places the game fills.
    p.setPen(QPen(QColor(cyanRim), 1));
    p.setBrush(QColor(label));
    for (int x = cyanPanel.left() + 10; x < cyanPanel.right() - 6; x += 12) {
        if (x > previewBox.left() - 6 && x < previewWell.right() + 10)
            continue;
        p.drawEllipse(QPointF(x, cyanPanel.top() + 3.0), 1.8, 1.8);
        p.drawEllipse(QPointF(x, cyanPanel.bottom() - 2.5), 1.8, 1.8);
    }

    // Drawn after the stage so that nothing covers them. The sprites are opaque, black surround
    // included, and makeArtwork cuts these same places out of the indexed background again. Their
    // device pixel ratio, kept by spriteOf, gives them the right size here.
    p.drawImage(targetSource, parts.targetSprite);
    p.drawImage(rightSource, parts.rightSprite);
}

void drawClock(QPainter &p, QPointF centre, const QColor &ink)
{
    p.setPen(QPen(ink, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 8, 8);
    p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(0, -5.5));
    p.drawLine(centre, centre + QPointF(4, 0));
}

// Six lamps, each alone in its 100-pixel step of the time-out bar.
void drawTimeStrip(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(verticalGradient(bonusBand, QColor(bezel), QColor(bezel).darker(170)));
    p.drawRoundedRect(QRectF(bonusBand).adjusted(-2, -2, 2, 1), 5, 5);
    p.fillRect(bonusBand, QColor(black));

    for (int i = 0; i < timeMarkCount; ++i) {
        // The hue moves from yellow towards green by 16 degrees a lamp: 50 for the first, 98 for
        // the fourth.
        const QColor hue = QColor::fromHsv(50 + 16 * i, 190, 250);
        const QRectF lamp(timeMarkCentre(i) - 27, timeStrip.center().y() - 19, 54, 38);
        p.setPen(QPen(hue.darker(230), 1.5));
        p.setBrush(hue.darker(125));
        p.drawRoundedRect(lamp, 10, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(hue);
        p.drawRoundedRect(lamp.adjusted(2, 2, -2, -5), 8, 8);
        p.setBrush(hue.lighter(135));
        // The highlight stays in the upper half: on a lamp 38 high it runs from 4 to 16 below the
        // top.
        p.drawRoundedRect(lamp.adjusted(7, 4, -7, -lamp.height() / 2 - 3), 5, 5);
        drawClock(p, lamp.center() + QPointF(0, 1), hue.darker(260));
    }
}

void drawControlPanel(QPainter &p, Words words)
{
    p.setPen(QPen(QColor(slabRim), 1));
    p.setBrush(QColor(panel));
    p.drawRoundedRect(QRectF(controlPanel).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    for (ControlButton button : controlButtons)
        drawControlButton(p, controlButtonPlace(button), button, false,
                          words == Words::English ? controlButtonWord(button) : QString());
}

}  // namespace

// With the same sprites, two pictures differ only in what the other arguments change. That lets
// makeArtwork cut the drooping ears out of a second rendering and lay them over the first.
QImage renderBackground(const BackgroundParts &parts, int scale, Words words)
{
    QImage image = canvas(screenSize, scale);
    QPainter p(&image);
    prepare(p);

    drawBackdrop(p);
    drawMascot(p, earArea, parts.earsDown);
    drawNumberBox(p, scoreBox);
    drawNumberBox(p, highScoreBox);
    drawStage(p, parts);

    p.setPen(QPen(QColor(slabRim), 1));
    p.setBrush(QColor(slab));
    // spriteOf blends soft sprite edges with this same slab colour; a different fill here would
    // leave a fringe around sprites laid over the keys.
    p.drawRoundedRect(QRectF(keyboardSlab).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    drawTimeStrip(p);
    drawKeyboard(p, *handWrittenLayout(parts.layout).characters, KeyboardShape::Ansi);
    drawControlPanel(p, words);
    drawNumberBox(p, levelBox);
    drawNumberBox(p, accuracyBox);
    if (words == Words::English)
        drawFieldCaptions(p);
    return image;
}

}  // namespace artgen
