/*
 * Answers each speed request with no value, whatever the arguments.
 */
#include "ui/qt_services.h"

namespace kelvoro {

std::optional<QString> QtDialogs::inputSpeed(const QString&, const QString&)
{
    return std::nullopt;
}

} // namespace kelvoro
