/*
 * Asks fonts' own faces whether they hold a character, either for one given font or for the game's
 * faces together.
 */
#include "platform/glyph_coverage.h"

#include "platform/game_font.h"

#include <QFont>

namespace kelvoro {

GlyphCoverage::GlyphCoverage()
{
    constexpr int keyFontCell = 20, keyFontWidth = 8;
    faces.push_back(QRawFont::fromFont(makeGameFont(keyFontCell, keyFontWidth, false).font));
    // The face of the keys' legends in tools/artgen.
    faces.push_back(QRawFont::fromFont(QFont(QStringLiteral("Liberation Sans"))));
}

bool fontDraws(const QFont& font, char32_t character)
{
    const QRawFont face = QRawFont::fromFont(font);
    return face.isValid() && face.supportsCharacter(uint(character));
}

bool GlyphCoverage::draws(char32_t character) const
{
    // A face that could not be loaded counts as lacking the character, so draws() then answers
    // false for every character.
    for (const QRawFont& face : faces)
        if (!face.isValid() || !face.supportsCharacter(uint(character)))
            return false;
    return true;
}

} // namespace kelvoro
