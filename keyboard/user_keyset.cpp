#include "app/test_window.h"

namespace kelvoro {

void TTestWindow::CmUserKey() {}
void TTestWindow::keyin_user(uint16_t) {}

} // namespace kelvoro
