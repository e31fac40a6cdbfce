// Finding and loading the chart library when the Statistics window first needs it.
#pragma once

#include "platform/history_chart.h"

#include <QString>
#include <QStringList>

namespace kelvoro {

struct LoadedChart {
    HistoryChartFunction make = nullptr;
    QString problem; // why there is no chart, when make is null
};

// Where the library lies: beside the game in the build tree, in its library folder once installed.
QStringList chartLibraryDirs();

// Loads the library from the first of `dirs` that holds it. Once loaded it stays loaded.
LoadedChart loadChartLibrary(const QStringList& dirs);

} // namespace kelvoro
