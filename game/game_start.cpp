#include "app/test_window.h"

namespace kelvoro {

void TTestWindow::playgame(Canvas&) {}
void TTestWindow::StartDelay() {}

} // namespace kelvoro
