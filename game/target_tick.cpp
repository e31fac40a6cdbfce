#include "app/test_window.h"

namespace kelvoro {

void TTestWindow::EvTimer(uint16_t) {}

} // namespace kelvoro
