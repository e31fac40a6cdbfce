#include "app/test_window.h"

namespace kelvoro {

void TTestWindow::ReadRecord() {}
void TTestWindow::WriteRecord() {}

} // namespace kelvoro
