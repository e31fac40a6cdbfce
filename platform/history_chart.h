// The chart of the latest games. It lives in a library of its own that the game loads only when
// the Statistics window opens, so that Qt Charts costs nothing at start-up.
#pragma once

#include "core/history_statistics.h"

#include <QtGlobal>

class QWidget;

// The name the game looks the function up by.
inline constexpr char historyChartSymbol[] = "kelvoroHistoryChart";

// Score, accuracy and characters per minute of `count` games, oldest first, as a widget.
using HistoryChartFunction = QWidget* (*)(const kelvoro::GamePoint* games, int count, QWidget* parent);

extern "C" Q_DECL_EXPORT QWidget* kelvoroHistoryChart(const kelvoro::GamePoint* games, int count, QWidget* parent);
