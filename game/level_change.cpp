#include "app/test_window.h"

namespace kelvoro {

void TTestWindow::changelevel() {}

} // namespace kelvoro
