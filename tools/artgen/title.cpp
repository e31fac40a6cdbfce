/*
 * Paints the title card from back to front: a framed gradient, a glow with sparkles, the cheerful
 * mascot, two lines of shadowed text and a row of key caps spelling a word. Positions are fixed in
 * unscaled units, and the canvas turns them into pixels for the requested scale.
 */
#include "title.h"

#include "colours.h"
#include "keycaps/key_cap.h"
#include "mascot.h"
#include "paint.h"

#include "core/geometry.h"

namespace artgen {

QImage renderTitle(int scale)
{
    constexpr QSize size = kelvoro::titleArea.size();
    QImage image = canvas(size, scale);
    QPainter p(&image);
    prepare(p);

    // The half-unit inset centres the one-unit pen inside the outermost units; on the bare edge
    // half of the line would be cut off.
    const QRectF frame = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(label), 1));
    p.setBrush(verticalGradient(frame, QColor(0xff33408a), QColor(backdropTop)));
    p.drawRect(frame);
    p.setPen(QPen(QColor(slabRim), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame.adjusted(4, 4, -4, -4), 8, 8);

    // Rays behind the mascot, like a stage light.
    p.setPen(Qt::NoPen);
    QRadialGradient light(QPointF(160, 70), 110);
    light.setColorAt(0, QColor(255, 230, 140, 110));
    light.setColorAt(1, QColor(255, 230, 140, 0));
    p.setBrush(light);
    p.drawEllipse(QPointF(160, 70), 110, 80);

    const QPointF sparkles[] = {{28, 30}, {60, 70}, {40, 150}, {292, 28}, {262, 78}, {284, 150}};
    for (QPointF at : sparkles)
        drawSparkle(p, at, at.y() < 60 ? 6 : 4, QColor(label).lighter(115));

    // This is twice the natural 70 x 40 on both axes, so the face keeps its proportions.
    drawMascot(p, QRectF(90, 12, 140, 80), false);

    p.setFont(artFont(Face::Serif, 44, true, true));
    drawShadowed(p, QRectF(0, 92, 320, 52), Qt::AlignCenter, QStringLiteral("Kelvoro's"), QColor(label),
                 QColor(0xff0d1030));
    p.setFont(artFont(Face::Sans, 25, true));
    drawShadowed(p, QRectF(0, 140, 320, 32), Qt::AlignCenter, QStringLiteral("Typing Class"), QColor(white),
                 QColor(0xff0d1030));

    const QString word = QStringLiteral("TYPE");
    const int capWidth = 34, gap = 6;
    // Four caps take 4 * 40 - 6 = 154 units, so the row starts at 160 - 77 = 83 and ends at 237,
    // centred on the card.
    const int left = 160 - (word.size() * (capWidth + gap) - gap) / 2;
    p.setFont(artFont(Face::Sans, 17, true));
    for (int i = 0; i < word.size(); ++i) {
        const QRect cap(left + i * (capWidth + gap), 182, capWidth, 40);
        // The letter is centred on the returned top face, not on the whole cap.
        const QRectF face = drawKeyCap(p, cap, i == 0 ? litCap() : plainCap());
        drawCentred(p, face.center(), word.mid(i, 1), QColor(plainCap().legend));
    }
    return image;
}

}  // namespace artgen
