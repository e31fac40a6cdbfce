// Which characters the game can draw: those both the targets' face and the legends' face have.
#pragma once

#include <QRawFont>

class QFont;

#include <vector>

namespace kelvoro {

class GlyphCoverage {
public:
    GlyphCoverage();
    // True when every face draws it with a glyph of its own, not one borrowed from a fallback
    // font that the game's metrics were never made for.
    bool draws(char32_t character) const;

private:
    std::vector<QRawFont> faces;
};

// True when the font's own face has a glyph for it (no fallback face).
bool fontDraws(const QFont& font, char32_t character);

} // namespace kelvoro
