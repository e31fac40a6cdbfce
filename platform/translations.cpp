#include "platform/translations.h"

#include "core/language_choice.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace kelvoro {

namespace {
// Where the build puts the compiled translations: kelvoro_de.qm and so on.
const QString translations_resource = QStringLiteral(":/i18n");
const QString game_prefix = QStringLiteral("kelvoro_");

// The translators belong to the application object, as Qt's list of installed ones does, so they
// go with it; these names tell the game's and Qt's apart from any other.
const QString game_translator = QStringLiteral("kelvoro-game-translator");
const QString qt_translator = QStringLiteral("kelvoro-qt-translator");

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
    QStringList languages{english_language};
    const QStringList files = QDir(translations_resource).entryList({game_prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages.append(file.mid(game_prefix.size()).chopped(3));
    return languages;
}

void useLanguage(const QString& language)
{
    // Deleting a translator uninstalls it.
    delete installed(game_translator);
    delete installed(qt_translator);
    if (language == english_language || !install(game_translator, game_prefix + language, translations_resource))
        return;
    // qtbase_xx from qt6-translations-l10n; without it Qt's own buttons stay English.
    install(qt_translator, QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString languageInUse()
{
    const QTranslator* game = installed(game_translator);
    return game ? game->language() : english_language;
}

} // namespace kelvoro
