// Key Sets, Keyboard Layout: the check mark and the memory of the choice.
#include "core/command_ids.h"
#include "platform/layout_memory.h"
#include "shell/command_routing.h"
#include "tests/support/game_fixture.h"

#include <set>

namespace kelvoro {
namespace {

using testing::GameFixture;
using Checks = std::set<uint16_t>;

class LayoutCommands : public GameFixture {
protected:
    // A layout chosen between games goes on the drawn keys at once, so the window has to be set up
    // before the first command.
    LayoutCommands() { setUpWindow(); }
};

TEST_F(LayoutCommands, CheckTheChosenLayoutAndRememberIt)
{
    // Dvorak comes twice to show that choosing the layout in force again keeps its check and its
    // memory.
    for (LayoutId id : {LayoutId::Dvorak, LayoutId::Dvorak, LayoutId::Workman, LayoutId::Colemak, LayoutId::UsQwerty}) {
        SCOPED_TRACE(static_cast<int>(id));
        routeCommand(*game, layoutCommand(id));
        EXPECT_EQ(state.settings.layoutChoice, choiceOf(id));
        // Comparing the whole set shows that the layout checked before has lost its mark.
        EXPECT_EQ(fake.menu.checked, (Checks{cmModerate, cmLevel1, cmSoundOn, layoutCommand(id), cmShapeAnsi}));
        EXPECT_EQ(rememberedLayoutChoice(), choiceOf(id));
    }
}

} // namespace
} // namespace kelvoro
