#include "app/test_window.h"

namespace kelvoro {

void TTestWindow::CmHelp() {}

} // namespace kelvoro
