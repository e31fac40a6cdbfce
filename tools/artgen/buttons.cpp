#include "buttons.h"

#include "colours.h"
#include "core/geometry.h"
#include "paint.h"

namespace artgen {
using namespace kelvoro;
namespace {

struct Look {
    const char *label;
    QRgb colour;
};

Look lookOf(Button button)
{
    switch (button) {
    case Button::Go: return {"GO", 0xff35b854};
    case Button::Abort: return {"ABORT", 0xffe0473f};
    case Button::Pause: return {"PAUSE", 0xffe9a52c};
    case Button::Exit: return {"EXIT", 0xff7f8db8};
    }
    return {"", white};
}

}  // namespace

void drawButton(QPainter &p, const QRect &place, Button button, bool pressed)
{
    const Look look = lookOf(button);
    const QColor base(look.colour);
    p.save();

    const QRectF well = QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(panel).darker(150));
    p.drawRoundedRect(well, 8, 8);

    // Idle buttons stand up from the panel; a pressed one sinks into it and glows.
    const QRectF body = pressed ? well.adjusted(1.5, 2.5, -1.5, -1) : well.adjusted(1, 0.5, -1, -2.5);
    p.setPen(QPen(base.darker(pressed ? 220 : 170), 1));
    p.setBrush(QColor(base).darker(pressed ? 130 : 145));
    p.drawRoundedRect(body, 7, 7);
    const QRectF face = body.adjusted(1.5, 1, -1.5, pressed ? -1 : -3);
    p.setPen(Qt::NoPen);
    if (pressed) {
        QRadialGradient glow(face.center(), face.width() * 0.6);
        glow.setColorAt(0, base.lighter(170));
        glow.setColorAt(1, base);
        p.setBrush(glow);
    } else {
        p.setBrush(verticalGradient(face, base.lighter(150), base));
    }
    p.drawRoundedRect(face, 6, 6);

    p.setFont(artFont(Face::Sans, button == Button::Go ? 15 : 12, true));
    // Pressed, the label is engraved into the lit face; idle, it stands out in white.
    const QColor ink = pressed ? base.darker(260) : QColor(white);
    const QColor shadow = pressed ? base.lighter(185) : base.darker(200);
    drawShadowed(p, face.adjusted(0, 0, 0, 1), Qt::AlignCenter, QString::fromLatin1(look.label), ink, shadow);
    p.restore();
}

QImage buttonPicture(Button button, bool pressed, int scale)
{
    QImage image = canvas(buttonSize, scale, QColor(panel));
    QPainter p(&image);
    prepare(p);
    drawButton(p, QRect(QPoint(0, 0), buttonSize), button, pressed);
    return image;
}

}  // namespace artgen
