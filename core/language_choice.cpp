/*
 * Picks the game's language from the desktop's locale variables. One variable decides whether
 * translation is wanted at all, then the wished names are tried in order until one matches a
 * shipped language, with English as the last resort.
 */
#include "core/language_choice.h"

namespace kelvoro {

namespace {
// "de_AT.UTF-8@euro" without its code set and modifier, and with the separator locale names use.
QString withoutCodeSet(const QString& name)
{
    QString locale = name.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    locale.replace(QLatin1Char('-'), QLatin1Char('_'));
    return locale;
}

bool isPlainC(const QString& locale)
{
    // The code set is cut off first, so "C.UTF-8" counts as plain C too.
    const QString bare = withoutCodeSet(locale);
    return bare.isEmpty() || bare == QLatin1String("C") || bare == QLatin1String("POSIX");
}

// The shipped language a locale name stands for: the whole name, then its language alone.
QString matching(const QString& name, const QStringList& available)
{
    const QString locale = withoutCodeSet(name);
    if (locale.isEmpty())
        return {};
    const QString language = locale.section(QLatin1Char('_'), 0, 0).toLower();
    for (const QString& candidate : {locale, language}) {
        // English is accepted without being in the list, as it needs no translation. So "en_GB:de"
        // gives English and does not move on to German.
        if (candidate == englishLanguage)
            return englishLanguage;
        if (available.contains(candidate))
            return candidate;
    }
    return {};
}
} // namespace

QString desktopLanguage(const LocaleVariables& desktop, const QStringList& available)
{
    const QString locale = !desktop.lcAll.isEmpty()        ? desktop.lcAll
                           : !desktop.lcMessages.isEmpty() ? desktop.lcMessages
                                                           : desktop.lang;
    if (isPlainC(locale))
        return englishLanguage;
    // With LANGUAGE "fr:de" and LANG "de_AT.UTF-8", the order is fr, de, de_AT.UTF-8; empty
    // entries are dropped.
    QStringList wanted = desktop.language.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    wanted.append(locale);
    for (const QString& name : wanted)
        if (const QString language = matching(name, available); !language.isEmpty())
            return language;
    return englishLanguage;
}

} // namespace kelvoro
