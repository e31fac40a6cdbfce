// Key Sets, Keyboard Layout: the check mark, the memory, and the LEVEL boxes on the chosen layout.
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
    LayoutCommands() { setUpWindow(); }
};

TEST_F(LayoutCommands, CheckTheChosenLayoutAndRememberIt)
{
    for (LayoutId id : {LayoutId::Dvorak, LayoutId::Dvorak, LayoutId::Workman, LayoutId::Colemak, LayoutId::UsQwerty}) {
        SCOPED_TRACE(static_cast<int>(id));
        routeCommand(*window, layoutCommand(id));
        EXPECT_EQ(state.settings.keyboardLayout, id);
        EXPECT_EQ(fake.menu.checked, (Checks{cm_moderate, cm_level1, cm_sound_on, layoutCommand(id)}));
        EXPECT_EQ(rememberedLayout(), id);
    }
}

TEST_F(LayoutCommands, LevelBoxesShowTheLevelsCharactersOnTheChosenLayout)
{
    routeCommand(*window, layoutCommand(LayoutId::Dvorak));
    struct Case {
        int16_t level;
        const char* text;
    };
    const Case cases[] = {
        {1, "Keys: pukghm \n Suggestion: use index finger"},
        {5, "Keys: uh'a;lsz "},
        {10, "Keys: ~uh1234567890[]\\"},
        {13, "Keys: kmYIXFDB\"A:LSZ?+_"},
        {18, "Keys: All Keys "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        fake.dialogs.boxes.clear();
        routeCommand(*window, static_cast<uint16_t>(cm_user_key + c.level));
        ASSERT_EQ(fake.dialogs.boxes.size(), 1u);
        EXPECT_EQ(fake.dialogs.boxes[0].text, QString::fromLatin1(c.text));
    }
}

} // namespace
} // namespace kelvoro
