#include "app/test_window.h"

namespace kelvoro {

void TTestWindow::ListHighscore() {}
void TTestWindow::keyin_highscore(uint16_t) {}
int16_t TTestWindow::insert_score() { return 9; }
void TTestWindow::start_name_entry(int16_t) {}
void TTestWindow::name_blink() {}
void TTestWindow::CmHighScores() {}
void TTestWindow::CmResetHighScores() {}

} // namespace kelvoro
