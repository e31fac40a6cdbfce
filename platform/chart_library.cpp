#include "platform/chart_library.h"

#include "platform/library_function.h"

#include <QCoreApplication>
#include <QDir>

namespace kelvoro {

QStringList chartLibraryDirs()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir, QDir(programDir).filePath(QStringLiteral(KELVORO_CHART_LIBRARY_DIR))};
}

LoadedChart loadChartLibrary(const QStringList& dirs)
{
    const LibraryFunction found = loadLibraryFunction(QStringLiteral("kelvoro_history_chart"), historyChartSymbol, dirs);
    if (found.function)
        return {reinterpret_cast<HistoryChartFunction>(found.function), {}};
    const QString problem =
        found.problem.isEmpty() ? QStringLiteral("The chart library kelvoro_history_chart was not found.") : found.problem;
    return {nullptr, QStringLiteral("The chart cannot be shown: %1").arg(problem)};
}

} // namespace kelvoro
