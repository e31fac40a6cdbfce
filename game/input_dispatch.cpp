#include "app/test_window.h"

namespace kelvoro {

void TTestWindow::EvChar(uint16_t, uint16_t, uint16_t) {}
void TTestWindow::EvLButtonDown(uint16_t, QPoint) {}

} // namespace kelvoro
