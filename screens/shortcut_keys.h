// Keys that stand in for the mouse. They are function keys, which type no character, so they
// never reach the judging; typed characters, Escape and Enter keep their meaning for the game.
#pragma once

#include <QPoint>
#include <optional>

class QMenuBar;

namespace kelvoro {

// The press that F2 (GO), F3 (PAUSE) and F4 (ABORT) stand for, a point inside the button that
// the click handler takes as a click there; nothing for any other key.
std::optional<QPoint> buttonPressForKey(int qtKey);

// F10 opens the menu bar.
bool opensMenuBar(int qtKey);

// Opens the first menu with its first item lit, as a menu opened from the keyboard: the arrow
// keys, Enter and Escape then work in it, and closing it gives the keys back to the game.
void openMenuBar(QMenuBar& bar);

// A lone Alt press would move the focus to the menu bar and swallow the next typed letter:
// keeps it from the menu bar for the whole application.
void keepLoneAltFromMenuBar();

} // namespace kelvoro
