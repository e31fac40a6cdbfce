// A layout from the system in play: its characters are targets on the keys that type them, on
// the shape in force, and the characters the keyboard delivers are judged against them.
#include "core/game_start.h"
#include "core/game_state.h"
#include "core/judging.h"
#include "core/own_key_set.h"
#include "core/target_tick.h"
#include "platform/system_layouts.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvoro {
namespace {

constexpr uint32_t nowMs = 100'000;

class LayoutInPlay : public ::testing::Test {
protected:
    LayoutInForce layout(std::string_view name, KeyboardShape shape)
    {
        const std::shared_ptr<const LayoutCharacters> characters = system.layout(*XkbLayoutName::fromText(name));
        EXPECT_TRUE(characters) << name;
        return {characters, shape};
    }

    static QPoint cornerOfKey(std::string_view xkbName, KeyboardShape shape)
    {
        return spriteCorner(*shapeGeometry(shape).keyPlaces[physicalKey(xkbName)]);
    }

    SystemLayouts system;
};

// Where a target's sprite lies and whether Shift lights: on the key pressed first.
TEST_F(LayoutInPlay, ATargetLiesOnTheKeyThatTypesItFirst)
{
    struct Case {
        const char* layout;
        KeyboardShape shape;
        char32_t character;
        const char* key;
        bool shifted;
    };
    const Case cases[] = {
        {"de", KeyboardShape::Iso, U'ö', "AC10", false},
        {"de", KeyboardShape::Iso, U'Ö', "AC10", true},
        {"de", KeyboardShape::Iso, U'<', "LSGT", false},
        {"de", KeyboardShape::Iso, U'>', "LSGT", true},
        {"de", KeyboardShape::Iso, U'z', "AD06", false}, // QWERTZ
        {"de", KeyboardShape::Iso, U'y', "AB01", false},
        {"de", KeyboardShape::Iso, U'é', "AE12", false}, // the dead acute, then e
        {"fr", KeyboardShape::Iso, U'é', "AE02", false},
        {"ru", KeyboardShape::Iso, U'ф', "AC01", false},
        {"us", KeyboardShape::Ansi, U'<', "AB08", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + QString::fromUcs4(&c.character, 1).toStdString());
        const LayoutInForce keyboard = layout(c.layout, c.shape);
        const std::optional<TargetKeys> keys = targetKeysOf(keyboard, c.character);
        ASSERT_TRUE(keys);
        EXPECT_EQ(keys->first().key, physicalKey(c.key));
        EXPECT_EQ(needsShift(keys->first().level), c.shifted);
        EXPECT_EQ(keySpriteCorner(keyboard, c.character), cornerOfKey(c.key, c.shape));
    }
    EXPECT_FALSE(targetKeysOf(layout("de", KeyboardShape::Ansi), U'<')) << "ANSI has no key left of Z";
    EXPECT_FALSE(targetKeysOf(layout("us", KeyboardShape::Ansi), U'ö'));
}

// The player's own key set on German ISO: "ö", "<" and a composed "é" are taken, each comes as a
// target on its key, and the character the keyboard delivers for it is judged right.
TEST_F(LayoutInPlay, AnOwnKeySetOfNationalLettersIsPlayedAndJudgedRight)
{
    GameState state;
    const LayoutInForce german = layout("de", KeyboardShape::Iso);
    state.layouts = [german](const LayoutChoice&) { return german; };
    chooseKeyboardLayout(state, {false, "de", std::nullopt});
    ASSERT_EQ(state.play.layout.name().text(), "de");

    chooseOwnKeySet(state, nowMs);
    for (char32_t c : std::u32string(U"ö<é\u0444\r")) // "ф" is no German letter: it is not taken
        typeOwnKey(state, c);
    EXPECT_EQ(std::u32string(state.deck.cards, state.deck.size), U"ö<é");

    startGame(state, nowMs).then(state, nowMs);
    std::u32string judgedRight;
    for (int i = 0; i < 6; ++i) {
        const Outcome shown = tickTarget(state, nowMs + 1000 * i);
        bool onItsKey = false;
        for (const Effect& e : shown.effects)
            if (const auto* target = std::get_if<ShowTarget>(&e))
                onItsKey = target->character == state.play.target && target->corner == *keySpriteCorner(german, state.play.target);
        EXPECT_TRUE(onItsKey) << "target " << int(state.play.target);
        const int rightBefore = state.play.rightCount;
        judgeKeystroke(state, state.play.target, nowMs + 1000 * i + 500);
        if (state.play.rightCount == rightBefore + 1)
            judgedRight += state.play.target;
    }
    EXPECT_EQ(judgedRight.size(), 6u);
    for (char32_t c : std::u32string(U"ö<é"))
        EXPECT_NE(judgedRight.find(c), std::u32string::npos) << int(c);
}

// Following the desktop, GO asks again: a layout the desktop switched to counts from that game.
TEST_F(LayoutInPlay, FollowingTheDesktopGoTakesTheLayoutItHasNow)
{
    GameState state;
    LayoutInForce desktop = layout("us", KeyboardShape::Ansi);
    startOnLayout(state, LayoutChoice{}, [&desktop](const LayoutChoice& choice) {
        EXPECT_TRUE(choice.followDesktop);
        return desktop;
    });
    EXPECT_EQ(state.play.layout.name().text(), "us");

    desktop = layout("de", KeyboardShape::Iso);
    const Outcome go = startGame(state, nowMs);
    EXPECT_EQ(state.play.layout.name().text(), "de");
    EXPECT_EQ(state.play.layout.shape, KeyboardShape::Iso);
    bool shown = false, isoMarked = false;
    for (const Effect& e : go.effects) {
        if (const auto* show = std::get_if<ShowLayout>(&e))
            shown = show->layout.name().text() == "de";
        if (const auto* mark = std::get_if<MarkMenuItem>(&e))
            isoMarked = isoMarked || (mark->command == cmShapeIso && mark->on);
    }
    EXPECT_TRUE(shown) << "the keys show the new layout";
    EXPECT_TRUE(isoMarked) << "the menu marks the shape in force";
    go.then(state, nowMs);
    state.recording.countWrong();
    const std::optional<FinishedGame> recorded = state.recording.finish(GameEnding::Aborted, 0, 1, nowMs + 5000);
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->layout.toStdString(), "de") << "the history records the layout and shape in force";
    EXPECT_EQ(recorded->shape, KeyboardShape::Iso);

    const Outcome again = startGame(state, nowMs + 60'000);
    for (const Effect& e : again.effects)
        EXPECT_FALSE(std::holds_alternative<ShowLayout>(e)) << "an unchanged desktop shows nothing new";
}

} // namespace
} // namespace kelvoro
