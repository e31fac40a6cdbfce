#include "app/test_window.h"

namespace kelvoro {

void TTestWindow::PaintGameOver() {}

} // namespace kelvoro
