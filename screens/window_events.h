// What the game window hands on from Qt: the player's input, the ticks of the game's timers, the
// keyboard lost to another program, and the whole-screen paints the game asked for.
#pragma once

#include <QPoint>
#include <cstdint>

namespace kelvoro {

class Canvas;

class WindowEvents {
public:
    // The first key, click or menu the player uses brings the rest of the start forward.
    virtual void finishStart() = 0;
    virtual void typeKey(char32_t key) = 0;
    virtual void click(QPoint point) = 0;
    virtual void tick(uint16_t timerId) = 0;
    virtual void keyboardLost() = 0;
    virtual void paintScreen(Canvas& dc) = 0;

protected:
    ~WindowEvents() = default;
};

} // namespace kelvoro
