/*
 * Makes fonts sized in whole pixels and places text by its advance width and capital height,
 * measured in whatever font the painter already holds.
 */
#include "keycaps/drawn_text.h"

#include <QFontMetricsF>

namespace kelvoro {

QFont artFont(Face face, qreal pixelSize, bool bold, bool italic)
{
    QFont font(face == Face::Sans ? QStringLiteral("Liberation Sans") : QStringLiteral("Liberation Serif"));
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void drawCentred(QPainter& p, QPointF centre, const QString& text, const QColor& colour)
{
    const QFontMetricsF metrics(p.font());
    const qreal width = metrics.horizontalAdvance(text);
    // With capitals 10 high and a centre y of 20, the baseline is 25 and the capitals span 15 to
    // 25.
    const qreal baseline = centre.y() + metrics.capHeight() / 2;
    p.setPen(colour);
    p.drawText(QPointF(centre.x() - width / 2, baseline), text);
}

} // namespace kelvoro
