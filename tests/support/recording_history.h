// A history that keeps the saved games in memory and answers the statistics it is given.
#pragma once

#include "core/game_history.h"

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
    PracticeHistory practice(LayoutId layout) override
    {
        ++practiceRead;
        PracticeHistory history{AdaptivePractice(layout), QString()};
        for (const FinishedGame& game : saved)
            history.practice.addGame(game);
        return history;
    }

    std::vector<FinishedGame> saved;
    HistoryStatistics answer;
    int statisticsRead = 0;
    int practiceRead = 0;
};

} // namespace kelvoro::testing
