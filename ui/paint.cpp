#include "app/test_window.h"

namespace kelvoro {

void TTestWindow::Paint(Canvas&, bool, const QRect&) {}
void TTestWindow::DrawCP(Canvas&, uint16_t, uint16_t) {}
void TTestWindow::PaintRect(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) {}

} // namespace kelvoro
