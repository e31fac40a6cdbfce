#include "platform/language_memory.h"

#include "core/language_choice.h"
#include "platform/player_settings.h"
#include "platform/translations.h"

namespace kelvoro {

namespace {
const QString language_key = QStringLiteral("interface/language");
} // namespace

std::optional<QString> rememberedLanguage()
{
    const QString language = playerSettings().value(language_key).toString();
    if (language.isEmpty())
        return std::nullopt;
    return language;
}

void rememberLanguage(const std::optional<QString>& language)
{
    QSettings settings = playerSettings();
    if (language)
        settings.setValue(language_key, *language);
    else
        settings.remove(language_key);
}

QString languageForThisRun()
{
    const QStringList shipped = shippedLanguages();
    if (const std::optional<QString> chosen = rememberedLanguage(); chosen && shipped.contains(*chosen))
        return *chosen;
    return desktopLanguage({qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                            qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")},
                           shipped);
}

} // namespace kelvoro
