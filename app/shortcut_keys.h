// Keys that stand in for the mouse. They are function keys, which type no character, so they
// never reach the judging; typed characters, Escape and Enter keep their meaning for the game.
#pragma once

#include <QPoint>
#include <optional>

namespace kelvoro {

// The press that F2 (GO), F3 (PAUSE) and F4 (ABORT) stand for, a point inside the button that
// the click handler takes as a click there; nothing for any other key.
std::optional<QPoint> buttonPressForKey(int qtKey);

} // namespace kelvoro
