#include "app/test_window.h"

namespace kelvoro {

void TTestWindow::keyin_game(uint16_t) {}

} // namespace kelvoro
