// The languages the game speaks, and putting one in force through Qt's translators.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvoro {

// English first, then every language whose translations are built into the program.
QStringList shippedLanguages();

// Puts the game's translations for `language` in force, with Qt's own for its standard buttons
// and menus; English takes them away, and so does a language that is not shipped. Texts looked
// up from then on come in it, and every widget is told to translate itself again. Needs the
// application object; a new one starts in English.
void useLanguage(const QString& language);

// `language`'s name in itself, "Deutsch" for "de", as its translation gives it.
QString languageName(const QString& language);

// The language useLanguage last put in force for this application object.
QString languageInUse();

} // namespace kelvoro
