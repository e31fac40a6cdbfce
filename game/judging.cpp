#include "app/test_window.h"

namespace kelvoro {

void TTestWindow::keyin_game(uint16_t) {}
void TTestWindow::WriteScore(uint16_t, uint16_t, int32_t) {}
void TTestWindow::addscore(int32_t) {}

} // namespace kelvoro
