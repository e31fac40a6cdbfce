#include "shell/command_routing.h"

#include "core/command_ids.h"
#include "core/menu_command.h"
#include "platform/services.h"
#include "screens/about_screen.h"
#include "screens/game_session.h"
#include "screens/statistics_command.h"

namespace kelvoro {

void routeCommand(GameSession& game, uint16_t id)
{
    // A command chosen before the title's first paint still finds the game's pictures loaded.
    game.finishStart();
    switch (id) {
    case cmAbout: showAbout(game.window()); break;
    case cmHelp: platform().dialogs->showHelp(); break;
    case cmStatistics: showStatistics(game.runner()); break;
    default:
        game.runner().decide([id](GameState& state, uint32_t nowMs) { return chooseCommand(state, id, nowMs); });
        break;
    }
}

} // namespace kelvoro
