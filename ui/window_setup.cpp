#include "app/test_window.h"

namespace kelvoro {

void TTestWindow::SetupWindow() {}

} // namespace kelvoro
