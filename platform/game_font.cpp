#include "platform/game_font.h"

#include <QFontMetrics>
#include <cmath>

namespace kelvoro {

namespace {
// Average width of this face's lower-case letters, weighted by their frequency in English, in ems.
// QFontMetrics::averageCharWidth() reads a different, larger figure, so it cannot size the font.
constexpr double weightedAverageWidth = 0.4013;

QFont face(int pixelSize, bool italic, qreal ratio)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    font.setWeight(QFont::Normal);
    // Unsmoothed glyphs: the game erases a text by drawing it again in the background colour,
    // which only leaves nothing behind when every pixel is either fully inked or untouched.
    font.setStyleStrategy(QFont::NoAntialias);
    // Above 1 Qt leaves glyphs unhinted, but only in a program whose screens are scaled; saying so
    // makes the glyphs the same wherever the font is made, so they can be checked off-screen.
    if (ratio != 1)
        font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
} // namespace

GameFont makeGameFont(int logicalCellHeight, int logicalAverageWidth, bool italic, qreal ratio)
{
    const int cellHeight = qRound(logicalCellHeight * ratio);
    const double averageWidth = logicalAverageWidth * ratio;
    int pixelSize = cellHeight;
    while (pixelSize > 1) {
        const QFontMetrics metrics(face(pixelSize, italic, ratio));
        if (metrics.ascent() + metrics.descent() <= cellHeight)
            break;
        --pixelSize;
    }
    QFont font = face(pixelSize, italic, ratio);
    font.setStretch(int(std::lround(100.0 * averageWidth / (weightedAverageWidth * pixelSize))));
    const QFontMetrics metrics(font);
    return {font, metrics.ascent(), metrics.ascent() + metrics.descent()};
}

} // namespace kelvoro
