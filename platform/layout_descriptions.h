// A layout's description in the desktop's language, from xkb-data's own translations.
#pragma once

#include <QString>
#include <string>

namespace kelvoro {

// "German" reads "Deutsch" where the desktop speaks German (LANGUAGE, LC_ALL, LC_MESSAGES, LANG,
// as every program's messages follow them); the description as given where xkb-data has no
// translation for it or the desktop speaks English.
QString translatedLayoutDescription(const std::string& description);

} // namespace kelvoro
