// Which of the game's languages the desktop's locale variables ask for.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvoro {

// The language the game is written in, and the one it falls back to.
inline const QString englishLanguage = QStringLiteral("en");

// The desktop's locale variables as the environment holds them; empty when unset.
struct LocaleVariables {
    QString language;   // LANGUAGE: a list of languages by preference, "de_DE:fr"
    QString lcAll;      // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang;       // LANG
};

// The first of `available` (language codes such as "de" or "pt_BR") that the desktop asks for,
// read the way the C library reads them for a program's messages: the locale is LC_ALL, else
// LC_MESSAGES, else LANG; a C or POSIX locale, or none, is English and LANGUAGE is then ignored;
// otherwise LANGUAGE's entries come first, then the locale. "de_AT.UTF-8@euro" matches "de_AT",
// then "de". English when nothing matches.
QString desktopLanguage(const LocaleVariables& desktop, const QStringList& available);

} // namespace kelvoro
