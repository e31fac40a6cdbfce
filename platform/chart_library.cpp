#include "platform/chart_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace kelvoro {

QStringList chartLibraryDirs()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir, QDir(programDir).filePath(QStringLiteral(KELVORO_CHART_LIBRARY_DIR))};
}

LoadedChart loadChartLibrary(const QStringList& dirs)
{
    QString problem = QStringLiteral("The chart library kelvoro_history_chart was not found.");
    for (const QString& dir : dirs) {
        QLibrary library(QDir(dir).filePath(QStringLiteral("kelvoro_history_chart")));
        if (!library.load()) {
            if (QFileInfo::exists(library.fileName()))
                problem = library.errorString();
            continue;
        }
        if (auto make = reinterpret_cast<HistoryChartFunction>(library.resolve(historyChartSymbol)))
            return {make, {}};
        problem = library.errorString();
    }
    return {nullptr, QStringLiteral("The chart cannot be shown: %1").arg(problem)};
}

} // namespace kelvoro
