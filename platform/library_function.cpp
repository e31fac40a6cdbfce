/*
 * Tries each directory in turn until one gives both the library and the symbol; otherwise the last
 * recorded problem is returned.
 */
#include "platform/library_function.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace kelvoro {

LibraryFunction loadLibraryFunction(const QString& library, const char* symbol, const QStringList& dirs)
{
    QString problem;
    for (const QString& dir : dirs) {
        QLibrary candidate(QDir(dir).filePath(library));
        if (!candidate.load()) {
            // Only an existing file sets the message, so a later directory without one leaves an
            // earlier message standing.
            if (QFileInfo::exists(candidate.fileName()))
                problem = candidate.errorString();
            continue;
        }
        if (void* function = reinterpret_cast<void*>(candidate.resolve(symbol)))
            return {function, {}};
        problem = candidate.errorString();
    }
    return {nullptr, problem};
}

} // namespace kelvoro
