// The pictures and fonts the game draws with, all at one device pixel ratio: what every painter
// receives, loaded and owned by the game window. The pointers are empty until the rest of the
// start has loaded them (the title's only while it or About is on the screen).
#pragma once

#include "platform/game_font.h"

#include <QCursor>
#include <QImage>
#include <QList>
#include <array>
#include <memory>

namespace kelvoro {

using Palette = QList<QRgb>;

struct ScreenArt {
    // The keyboard with the legends of the layout in play; the live sprites are cut out of it.
    std::unique_ptr<QImage> background;
    // The masked sprites' 80 x 80 work picture, made with the rest at their ratio. The painters
    // compose in it, so it is the one picture they change.
    std::unique_ptr<QImage> scratch;
    std::unique_ptr<QImage> rightSprite, wrongSprite, rightMask, wrongMask;
    std::unique_ptr<QImage> target, targetMask, shiftSprite;
    // The lit AltGr key over the space bar's end, drawn with the background.
    std::unique_ptr<QImage> altGrSprite;
    std::array<std::unique_ptr<QImage>, 2> go, abort, pause;
    std::unique_ptr<QImage> earDown;
    std::unique_ptr<QImage> title;
    std::unique_ptr<QImage> storedTitle;
    std::unique_ptr<Palette> backgroundPalette, titlePalette;
    std::unique_ptr<QCursor> cursorPicture;
    // The five text styles, by their use: characters on the keys and the own key set entry;
    // figures, messages and the table; the game-over motto; "Game Over" and the preview of the
    // target; the title of the table.
    std::unique_ptr<GameFont> keyFont, textFont, mottoFont, headlineFont, listTitleFont;
};

} // namespace kelvoro
