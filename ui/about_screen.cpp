#include "app/test_window.h"

namespace kelvoro {

void TTestWindow::CmAbout() {}

} // namespace kelvoro
