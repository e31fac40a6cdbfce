/*
 * Looks for the chart library in the given folders and hands back either a callable function or a
 * text for the player, so a caller only has to test `make`.
 */
#include "platform/chart_library.h"

#include "core/player_texts.h"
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
    // The loader may fail without giving a reason; the general text about a missing library then
    // takes its place.
    const QString problem = found.problem.isEmpty() ? ChartTexts::libraryMissing() : found.problem;
    return {nullptr, ChartTexts::cannotBeShown(problem)};
}

} // namespace kelvoro
