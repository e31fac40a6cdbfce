/*
 * Draws the control panel's buttons as nested rounded shapes: a dark well that fills the place, a
 * body inside it and a lit face inside the body, with the word on top. Both outputs, the separate
 * picture of one button and the idle buttons painted into the background, go through
 * drawControlButton. The word's room is cut from the same face rectangle that is drawn, so a
 * change to the insets moves the drawing and the fitting of the word together.
 */
#include "platform/control_buttons.h"

#include "core/geometry.h"
#include "core/player_texts.h"
#include "platform/picture_words.h"

namespace kelvoro {

namespace {
constexpr int wordAlignment = Qt::AlignCenter;
// Below this a word is no longer read at a glance on a button.
constexpr int smallestWordSize = 8;

QRgb colourOf(ControlButton button)
{
    switch (button) {
    case ControlButton::Go: return 0xff35b854;
    case ControlButton::Abort: return 0xffe0473f;
    case ControlButton::Pause: return 0xffe9a52c;
    case ControlButton::Exit: return 0xff7f8db8;
    }
    return 0xffffffff;
}

QLinearGradient downwards(const QRectF& box, QColor top, QColor bottom)
{
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

QRectF bodyOf(const QRect& place, bool pressed)
{
    // For a place of 40 by 20 at the origin, the idle body spans 1.5 to 38.5 across and 1 to 17
    // down. Pressed, it spans 2 to 38 and 3 to 18.5, so it sits lower and is a little narrower.
    const QRectF well = QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5);
    return pressed ? well.adjusted(1.5, 2.5, -1.5, -1) : well.adjusted(1, 0.5, -1, -2.5);
}

QRectF faceOf(const QRect& place, bool pressed)
{
    // Idle, three units of the body show below the face as the button's thick lower edge; pressed,
    // only one does. For the same 40 by 20 place the face runs from 2 to 14 down when idle and
    // from 4 to 17.5 when pressed.
    return bodyOf(place, pressed).adjusted(1.5, 1, -1.5, pressed ? -1 : -3);
}
} // namespace

QRect controlButtonPlace(ControlButton button)
{
    switch (button) {
    case ControlButton::Go: return QRect(goPlace, buttonSize);
    case ControlButton::Abort: return QRect(abortPlace, buttonSize);
    case ControlButton::Pause: return QRect(pausePlace, buttonSize);
    case ControlButton::Exit: return exitArea;
    }
    return {};
}

QString controlButtonWord(ControlButton button)
{
    switch (button) {
    case ControlButton::Go: return ButtonTexts::go();
    case ControlButton::Abort: return ButtonTexts::abort();
    case ControlButton::Pause: return ButtonTexts::pause();
    case ControlButton::Exit: return ButtonTexts::exit();
    }
    return {};
}

int controlButtonWordSize(ControlButton button)
{
    return button == ControlButton::Go ? 15 : 12;
}

QRectF controlButtonWordRoom(const QRect& place, bool pressed)
{
    return faceOf(place, pressed).adjusted(3, 0, -4, 0);
}

int controlButtonWordPixelSize(QPainter& p, ControlButton button, bool pressed, const QString& word)
{
    // The room is taken at the button's place on the panel, wherever the button is being drawn, so
    // the separate picture and the background fit an idle word to the same room.
    const QRectF room = controlButtonWordRoom(controlButtonPlace(button), pressed);
    return fittingPixelSize(p, room, wordAlignment, word, controlButtonWordSize(button), smallestWordSize);
}

void drawControlButton(QPainter& p, const QRect& place, ControlButton button, bool pressed, const QString& word)
{
    const QColor base(colourOf(button));
    p.save();

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(controlPanelColour).darker(150));
    p.drawRoundedRect(QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);

    // Idle buttons stand up from the panel; a pressed one sinks into it and glows.
    p.setPen(QPen(base.darker(pressed ? 220 : 170), 1));
    p.setBrush(QColor(base).darker(pressed ? 130 : 145));
    p.drawRoundedRect(bodyOf(place, pressed), 7, 7);
    const QRectF face = faceOf(place, pressed);
    p.setPen(Qt::NoPen);
    if (pressed) {
        // The radius reaches just past the left and right ends, so the face never quite fades to
        // the plain base colour there: a face 33 wide has its ends 16.5 from the centre, and the
        // glow ends at 19.8.
        QRadialGradient glow(face.center(), face.width() * 0.6);
        glow.setColorAt(0, base.lighter(170));
        glow.setColorAt(1, base);
        p.setBrush(glow);
    } else {
        p.setBrush(downwards(face, base.lighter(150), base));
    }
    p.drawRoundedRect(face, 6, 6);

    if (!word.isEmpty()) {
        // The extra unit at the bottom moves the vertically centred word down by half a unit.
        const QRectF box = face.adjusted(0, 0, 0, 1);
        p.setFont(wordFont(controlButtonWordPixelSize(p, button, pressed, word)));
        // Pressed, the word is engraved into the lit face; idle, it stands out in white.
        const QColor ink = pressed ? base.darker(260) : QColor(Qt::white);
        const QColor shadow = pressed ? base.lighter(185) : base.darker(200);
        p.setPen(shadow);
        // The shadow goes first, so that the ink covers it where the two overlap.
        p.drawText(box.translated(1, 1), wordAlignment, word);
        p.setPen(ink);
        p.drawText(box, wordAlignment, word);
    }
    p.restore();
}

QImage controlButtonPicture(ControlButton button, bool pressed, int scale, const QList<QRgb>& palette)
{
    const QRect place(QPoint(0, 0), controlButtonPlace(button).size());
    // A new QImage has undefined pixels; the block painted below spans the whole picture. A 40 by
    // 20 button at scale 2 takes 80 by 40 pixels, while the place stays in game units.
    QImage picture(place.size() * scale, QImage::Format_Indexed8);
    picture.setColorTable(palette);
    picture.setDevicePixelRatio(scale);
    const QString word = controlButtonWord(button);
    paintBlock(picture, place, controlPanelColour,
               [&](QPainter& p) { drawControlButton(p, place, button, pressed, word); });
    return picture;
}

void writeControlButtons(QImage& background)
{
    for (ControlButton button : controlButtons) {
        const QRect place = controlButtonPlace(button);
        const QString word = controlButtonWord(button);
        paintBlock(background, place, controlPanelColour,
                   [&](QPainter& p) { drawControlButton(p, place, button, false, word); });
    }
}

} // namespace kelvoro
