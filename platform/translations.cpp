#include "platform/translations.h"

#include "core/language_choice.h"
#include "core/player_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace kelvoro {

namespace {
// Where the build puts the compiled translations: kelvoro_de.qm and so on.
const QString translationsResource = QStringLiteral(":/i18n");
const QString gamePrefix = QStringLiteral("kelvoro_");

// The translators belong to the application object, as Qt's list of installed ones does, so they
// go with it; these names tell the game's and Qt's apart from any other.
const QString gameTranslator = QStringLiteral("kelvoro-game-translator");
const QString qtTranslator = QStringLiteral("kelvoro-qt-translator");

QTranslator* installed(const QString& name)
{
    QCoreApplication* application = QCoreApplication::instance();
    return application ? application->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly) : nullptr;
}

// Loads `file` from `directory` into a translator of the application and installs it.
bool install(const QString& name, const QString& file, const QString& directory)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(name);
    if (translator->load(file, directory) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}
} // namespace

QStringList shippedLanguages()
{
    QStringList languages{englishLanguage};
    // Picked by name rather than by a name filter, which Qt matches with a regular expression:
    // that would map and compile PCRE at every start for a handful of file names.
    const QString suffix = QStringLiteral(".qm");
    for (const QString& file : QDir(translationsResource).entryList(QDir::Files, QDir::Name))
        if (file.startsWith(gamePrefix) && file.endsWith(suffix))
            languages.append(file.mid(gamePrefix.size()).chopped(suffix.size()));
    return languages;
}

void useLanguage(const QString& language)
{
    // Deleting a translator uninstalls it.
    delete installed(gameTranslator);
    delete installed(qtTranslator);
    if (language == englishLanguage || !install(gameTranslator, gamePrefix + language, translationsResource))
        return;
    // qtbase_xx from qt6-translations-l10n; without it Qt's own buttons stay English.
    install(qtTranslator, QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString languageName(const QString& language)
{
    QTranslator translator;
    if (language != englishLanguage && translator.load(gamePrefix + language, translationsResource))
        if (const QString name = translator.translate("Language", LanguageTexts::ownName); !name.isEmpty())
            return name;
    return QString::fromLatin1(LanguageTexts::ownName);
}

QString languageInUse()
{
    const QTranslator* game = installed(gameTranslator);
    return game ? game->language() : englishLanguage;
}

} // namespace kelvoro
