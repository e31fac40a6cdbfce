#include "screens/screen_blocks.h"

#include "platform/canvas.h"
#include "platform/pictures.h"
#include "screens/screen_art.h"

namespace kelvoro {

void restoreBlock(const ScreenArt& art, Canvas& dc, QPoint at, QSize size)
{
    dc.copyBlock(at.x(), at.y(), size.width(), size.height(), *art.background, at.x(), at.y());
}

void drawMaskedSprite(const ScreenArt& art, Canvas& dc, QPoint at, QSize size, const QImage& mask, const QImage& sprite)
{
    const int width = size.width(), height = size.height();
    QImage& scratch = *art.scratch;
    Canvas work(scratch);
    work.copyBlock(0, 0, width, height, *art.background, at.x(), at.y());
    work.copyBlock(0, 0, width, height, mask, 0, 0, BlockMode::And);
    work.copyBlock(0, 0, width, height, sprite, 0, 0, BlockMode::Or);
    dc.copyBlock(at.x(), at.y(), width, height, scratch, 0, 0);
}

void showPreview(const ScreenArt& art, Canvas& dc, char32_t character, QColor colour, QColor wellColour)
{
    if (character == U' ')
        dc.box(previewWell.x(), previewWell.y(), previewWell.x() + previewWell.width(),
               previewWell.y() + previewWell.height(), wellColour);
    else
        dc.text(previewGlyph.x(), previewGlyph.y(), characterText(character), *art.headlineFont, colour,
                Align::Centre);
}

void showTargetSprite(const ScreenArt& art, Canvas& dc, QPoint corner, char32_t character, QColor colour)
{
    drawMaskedSprite(art, dc, corner, keySpriteSize, *art.targetMask, *art.target);
    dc.text(corner.x() + spriteGlyph.x(), corner.y() + spriteGlyph.y(), characterText(character),
            *art.keyFont, colour, Align::Centre);
}

void showShiftKeys(const ScreenArt& art, Canvas& dc, bool lit)
{
    for (const QPoint shift : shiftPlaces)
        if (lit)
            dc.drawPicture(shift.x(), shift.y(), *art.shiftSprite);
        else
            restoreBlock(art, dc, shift, shiftSize);
}

void drawControlPanel(const ScreenArt& art, Canvas& dc, bool running, bool paused)
{
    dc.drawPicture(goPlace.x(), goPlace.y(), *art.go[running ? 1 : 0]);
    dc.drawPicture(pausePlace.x(), pausePlace.y(), *art.pause[paused ? 1 : 0]);
}

// The layouts' pictures differ only on the character keys, so only their caps are copied into
// the live background: the rest keeps what the first paint made of it.
void showLayoutOnKeys(const ScreenArt& art, const LayoutInForce& layout)
{
    const std::unique_ptr<QImage> legends =
        loadCompactPicture(QString::fromLatin1(keyboardPictureOf(layout)), art.background->devicePixelRatio());
    Canvas keys(*art.background);
    for (int key = 0; key < characterKeyCount; ++key) {
        const QRect cap = keyCapAt(keyPlaceOf(key));
        keys.copyBlock(cap.x(), cap.y(), cap.width(), cap.height(), *legends, cap.x(), cap.y());
    }
}

} // namespace kelvoro
