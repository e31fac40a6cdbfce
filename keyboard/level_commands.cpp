#include "app/test_window.h"

namespace kelvoro {

void TTestWindow::CmLevel(int16_t) {}

} // namespace kelvoro
