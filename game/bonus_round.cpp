#include "app/test_window.h"

namespace kelvoro {

void TTestWindow::bonusgame() {}
void TTestWindow::keyin_bonus(uint16_t) {}
void TTestWindow::bonus_clock() {}

} // namespace kelvoro
