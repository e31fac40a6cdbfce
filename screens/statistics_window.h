// The Statistics window: the chart of the latest games, the keyboard tinted by error rate with
// its legend, the weakest keys, and the button that makes them the player's own key set.
#pragma once

#include "core/history_statistics.h"
#include "core/layout_in_force.h"
#include "platform/chart_library.h"
#include "screens/error_tint.h"
#include "screens/practice_panel.h"

#include <QWidget>
#include <functional>

class QLabel;

namespace kelvoro {

struct StatisticsView {
    HistoryStatistics history;
    LoadedChart chart;             // the chart library, or why it could not be loaded
    QImage keyboard;               // the keyboard picture to tint
    std::vector<KeyErrors> keys;   // on that picture, over the latest errorRateGames
};

class StatisticsWindow : public QWidget {
public:
    // `practise` receives the weakest characters, worst first, when the button is pressed.
    StatisticsWindow(const StatisticsView& view, std::function<void(const std::vector<int>&)> practise,
                     QWidget* parent = nullptr);

    // Adds the part on adaptive practice, whose pin button hands its key to `pin`.
    void addPractice(const PracticeView& view, std::function<void(std::optional<int>)> pin);

private:
    QLabel* practised = nullptr;
};

// What the window shows of `history`: the keyboard cut out of the game's background picture,
// each key found through the layout's `legends`. The chart is left for the caller to load.
StatisticsView statisticsView(const HistoryStatistics& history, const QImage& background, const LayoutInForce& layout);

// How a character is named to the player: the space by its name, every other as itself.
QString keyName(int code);

} // namespace kelvoro
