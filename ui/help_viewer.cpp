#include "ui/qt_services.h"

namespace kelvoro {

void QtDialogs::showHelp() {}

} // namespace kelvoro
