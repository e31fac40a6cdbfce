// A history that keeps the saved games in memory and answers the statistics it is given.
#pragma once

#include "core/game_history.h"

#include <algorithm>
#include <vector>

namespace kelvoro::testing {

class RecordingHistory : public GameHistory {
public:
    void save(const FinishedGame& game) override { saved.push_back(game); }
    HistoryStatistics statistics() override
    {
        ++statisticsRead;
        return answer;
    }
    // The saved games under either name, in the order they were saved, as the file hands them.
    QString readPracticeGames(const std::array<QString, 2>& layoutNames,
                              const std::function<void(const FinishedGame&)>& eachGame) override
    {
        ++practiceRead;
        for (const FinishedGame& game : saved)
            if (std::find(layoutNames.begin(), layoutNames.end(), game.layout) != layoutNames.end())
                eachGame(game);
        return {};
    }

    std::vector<FinishedGame> saved;
    HistoryStatistics answer;
    int statisticsRead = 0;
    int practiceRead = 0;
};

} // namespace kelvoro::testing
