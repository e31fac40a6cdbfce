// The language the player chose, kept between runs beside the keyboard layout.
#pragma once

#include <QString>
#include <optional>

namespace kelvoro {

// The language remembered from an earlier choice; nothing while the game follows the desktop.
std::optional<QString> rememberedLanguage();
// Nothing goes back to following the desktop.
void rememberLanguage(const std::optional<QString>& language);

// The language a run starts with: the remembered one while it is shipped, else the desktop's.
QString languageForThisRun();

} // namespace kelvoro
