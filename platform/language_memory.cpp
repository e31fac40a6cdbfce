/*
 * Keeps the chosen interface language under a single settings key and works out the language a run
 * starts in. A missing or empty value means following the desktop, so that state is stored by
 * removing the key. A remembered language that isn't shipped is passed over but stays in the
 * settings.
 */
#include "platform/language_memory.h"

#include "core/language_choice.h"
#include "platform/player_settings.h"
#include "platform/translations.h"

namespace kelvoro {

namespace {
const QString languageKey = QStringLiteral("interface/language");
} // namespace

std::optional<QString> rememberedLanguage()
{
    const QString language = playerSettings().value(languageKey).toString();
    if (language.isEmpty())
        return std::nullopt;
    return language;
}

void rememberLanguage(const std::optional<QString>& language)
{
    QSettings settings = playerSettings();
    if (language)
        settings.setValue(languageKey, *language);
    else
        settings.remove(languageKey);
}

QString languageForThisRun()
{
    const QStringList shipped = shippedLanguages();
    if (const std::optional<QString> chosen = rememberedLanguage(); chosen && shipped.contains(*chosen))
        return *chosen;
    // The variables go in the order in which gettext consults them.
    return desktopLanguage({qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                            qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")},
                           shipped);
}

} // namespace kelvoro
