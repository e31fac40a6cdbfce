/*
 * Empty handlers for the commands that Command dispatches here; calling them changes no state.
 */
#include "app/test_window.h"

namespace kelvoro {

void TTestWindow::CmUserDefine() {}
void TTestWindow::CmVerySlow() {}
void TTestWindow::CmSlow() {}
void TTestWindow::CmModerate() {}
void TTestWindow::CmFast() {}
void TTestWindow::CmVeryFast() {}
void TTestWindow::CmSoundOn() {}
void TTestWindow::CmSoundOff() {}

} // namespace kelvoro
