// Gives a random event to the game the way the window and the menu would.
#pragma once

#include "screens/game_session.h"
#include "shell/command_routing.h"
#include "tests/support/fake_platform.h"
#include "tests/support/random_events.h"

#include <vector>

namespace kelvoro::testing {

// The map is ordered by id, so the ids come out ascending, whatever order the timers were started
// in.
inline std::vector<uint16_t> runningTimerIds(const FakeTimers& timers)
{
    std::vector<uint16_t> ids;
    for (const auto& [id, period] : timers.running)
        ids.push_back(id);
    return ids;
}

inline void performEvent(GameSession& game, FakeDialogs& dialogs, const RandomEvent& event)
{
    switch (event.kind) {
    case RandomEvent::Kind::Key:
        game.typeKey(event.code);
        break;
    case RandomEvent::Kind::Click:
        game.click(event.point);
        break;
    case RandomEvent::Kind::Timer:
        game.tick(event.code);
        break;
    case RandomEvent::Kind::Command:
        // The answer must be queued before the command runs, because inputSpeed takes it while the
        // command is being carried out. If no speed box opens, it stays queued for the next one.
        if (event.speedAnswer)
            dialogs.speedAnswers.push_back(*event.speedAnswer);
        routeCommand(game, event.code);
        break;
    }
}

} // namespace kelvoro::testing
