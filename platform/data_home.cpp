/*
 * Works out the game's data folder from the environment it is handed, and creates a folder path
 * one level at a time.
 */
#include "platform/data_home.h"

#include "core/player_texts.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace kelvoro {

namespace {
bool isAbsolute(const QString& path)
{
    return path.startsWith(QLatin1Char('/'));
}
} // namespace

QString dataHomeDirectory(const QProcessEnvironment& environment)
{
    const QString dataHome = environment.value(QStringLiteral("XDG_DATA_HOME"));
    // An unset variable reads as an empty string, so this one test covers unset, empty and
    // relative values.
    if (isAbsolute(dataHome))
        return QDir::cleanPath(dataHome + QStringLiteral("/kelvoro"));
    const QString home = environment.value(QStringLiteral("HOME"));
    if (isAbsolute(home))
        return QDir::cleanPath(home + QStringLiteral("/.local/share/kelvoro"));
    return {};
}

bool makePrivateDirectory(const QString& directory, QString* error)
{
    QString path;
    for (const QString& part : directory.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + part;
        // Going from the root down, /a/b tries /a and then /a/b. EEXIST counts as success, so
        // another copy creating the same folder meanwhile does no harm.
        if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST) {
            *error = CommandLineTexts::cannotCreate(path, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
    }
    return true;
}

} // namespace kelvoro
