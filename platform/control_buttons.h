// The control panel's push buttons, idle and pressed, with their words in the language in force.
// The art draws them in English only to choose its colour table and leaves the background's
// buttons without words; the game draws each button whole, so that its English pixels are the
// art's own.
#pragma once

#include <QImage>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QRgb>
#include <QString>

namespace kelvoro {

enum class ControlButton { Go, Abort, Pause, Exit };

inline constexpr QRgb controlPanelColour = 0xff252d4c;
inline constexpr ControlButton controlButtons[] = {ControlButton::Go, ControlButton::Abort, ControlButton::Pause,
                                                   ControlButton::Exit};

// Where the button lies on the screen.
QRect controlButtonPlace(ControlButton button);
// Its word in the language in force.
QString controlButtonWord(ControlButton button);
// The word's largest size, the art's; the room it must fit on a button at the place, clear of the
// face's rounded ends; and the size it is drawn in, the largest at which it fits, as the painter
// draws it.
int controlButtonWordSize(ControlButton button);
QRectF controlButtonWordRoom(const QRect& place, bool pressed);
int controlButtonWordPixelSize(QPainter& p, ControlButton button, bool pressed, const QString& word);
// The button at the place, with the word (none when empty), on a painter in game units.
void drawControlButton(QPainter& p, const QRect& place, ControlButton button, bool pressed, const QString& word);
// A button drawn on the panel's colour at its own size, in the word of the language in force:
// an 8-bit picture at the scale with the colour table, as the art would store it.
QImage controlButtonPicture(ControlButton button, bool pressed, int scale, const QList<QRgb>& palette);
// The idle buttons drawn whole into the background at their places.
void writeControlButtons(QImage& background);

} // namespace kelvoro
