/*
 * Draws the number fields' captions straight onto a painter or block by block into a background
 * picture. Both ways share drawCaption, which draws in the room and with the alignment that the
 * size was fitted for.
 */
#include "platform/field_captions.h"

#include "core/geometry.h"
#include "core/player_texts.h"
#include "platform/picture_words.h"

namespace kelvoro {

namespace {
constexpr int alignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int marginLeft = 4;
constexpr int bandHalfHeight = 8;

void drawCaption(QPainter& p, const FieldCaption& caption)
{
    p.setFont(wordFont(captionSizeFor(p, caption)));
    p.setPen(QColor(captionColour));
    p.drawText(QRectF(caption.room), alignment, caption.text);
}
} // namespace

QRect captionBlock(const FieldCaption& caption)
{
    const QRect room = caption.room;
    // QRect::center() rounds down for an even height, which the added 1 makes up for: a room of
    // height 20 from y 100 has its centre at 109, and the band covers rows 102 to 117, leaving two
    // rows free above and below.
    return QRect(room.left() - marginLeft, room.center().y() - bandHalfHeight + 1, room.width() + marginLeft,
                 2 * bandHalfHeight);
}

QList<FieldCaption> fieldCaptions()
{
    return {{scoreCaption, FieldTexts::score()},
            {highScoreCaption, FieldTexts::highScore()},
            {levelCaption, FieldTexts::level()},
            {accuracyCaption, FieldTexts::accuracy()}};
}

int captionSizeFor(QPainter& p, const FieldCaption& caption)
{
    return fittingPixelSize(p, QRectF(caption.room), alignment, caption.text, captionPixelSize,
                            smallestCaptionPixelSize);
}

void drawFieldCaptions(QPainter& p)
{
    for (const FieldCaption& caption : fieldCaptions())
        drawCaption(p, caption);
}

void writeFieldCaptions(QImage& background)
{
    for (const FieldCaption& caption : fieldCaptions())
        paintBlock(background, captionBlock(caption), 0xff000000, [&caption](QPainter& p) { drawCaption(p, caption); });
}

} // namespace kelvoro
