// The captions of the game screen's number fields (score, high score, level, accuracy), drawn in
// the language in force. The art leaves the fields black; the game writes the captions into its
// background, and the art generator draws the English ones only to choose its colour table, so
// that the game's English captions come out in the very pixels the art had for them.
#pragma once

#include <QImage>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QRgb>
#include <QString>

namespace kelvoro {

inline constexpr QRgb captionColour = 0xffffd75e;
// The size the art draws the captions in; a caption too long for its room is drawn smaller, down
// to the smallest size that is still read at a glance.
inline constexpr int captionPixelSize = 11;
inline constexpr int smallestCaptionPixelSize = 8;

struct FieldCaption {
    QRect room; // in game units, the caption at its left, centred on its height
    QString text;
};

// The block of the background a caption is written in: its room's middle band, where the letters
// stand, and a little to its left, for a glyph that reaches past the room's start. It lies in the
// field's black, clear of the panels that cover a field's edge.
QRect captionBlock(const FieldCaption& caption);
// The four captions, in the language in force.
QList<FieldCaption> fieldCaptions();
// The largest size, at most captionPixelSize, at which the caption fits its room as the painter
// draws it; smallestCaptionPixelSize when none does.
int captionSizeFor(QPainter& p, const FieldCaption& caption);
// Draws the captions on a painter that covers the whole screen in game units.
void drawFieldCaptions(QPainter& p);
// Draws the captions into a background picture of any device pixel ratio, over the black of
// their fields. An 8-bit picture keeps its colour table: each pixel becomes the table's nearest
// colour, as the art generator makes every pixel of the picture.
void writeFieldCaptions(QImage& background);

} // namespace kelvoro
