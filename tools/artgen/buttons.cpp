/*
 * Draws one control button alone, moved to the origin at its usual size, on the panel's colour so
 * that its edges blend as they do there.
 */
#include "buttons.h"

#include "paint.h"

namespace artgen {
using namespace kelvoro;

QImage buttonPicture(ControlButton button, bool pressed, int scale)
{
    const QRect place(QPoint(0, 0), controlButtonPlace(button).size());
    QImage image = canvas(place.size(), scale, QColor(controlPanelColour));
    QPainter p(&image);
    prepare(p);
    drawControlButton(p, place, button, pressed, controlButtonWord(button));
    return image;
}

}  // namespace artgen
