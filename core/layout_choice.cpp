/*
 * Turns the player's choice into the keyboard in force and the menu marks that show it.
 * settings.layoutChoice keeps the choice, state.layouts resolves it, and play.layout holds the
 * result. startOnLayout installs the source that the other two entry points then call.
 * chooseKeyboardLayout records a choice at once but changes play.layout only between games;
 * putChoiceInForce resolves the recorded choice again and applies what differs.
 */
#include "core/layout_choice.h"

#include "core/adaptive_play.h"
#include "core/command_ids.h"
#include "core/game_state.h"
#include "core/layout_detection.h"

#include <algorithm>
#include <utility>

namespace kelvoro {

LayoutChoice choiceOf(LayoutId layout, std::optional<KeyboardShape> shape)
{
    return {false, xkbNameOf(layout).text(), shape};
}

std::string layoutNameOfRemembered(std::string_view remembered)
{
    if (const std::optional<LayoutId> old = layoutByShortId(remembered))
        return xkbNameOf(*old).text();
    return std::string(remembered);
}

namespace {
std::optional<LayoutId> handWrittenLayoutNamed(std::string_view name)
{
    // Only the first variant of a table entry counts, since xkbNameOf builds the name from it.
    for (const KeyboardLayout& layout : keyboardLayouts)
        if (xkbNameOf(layout.id).text() == name)
            return layout.id;
    return std::nullopt;
}

// Marks the items of the choice now made and unmarks those of the last. Qt has flipped a chosen
// item itself, so an item chosen again is marked again even when it was marked.
void markChoice(Settings& settings, uint16_t layoutItem, uint16_t shapeItem, std::vector<Effect>& effects,
                bool layoutChosen = false, bool shapeChosen = false)
{
    if (layoutChosen || layoutItem != settings.checkedLayoutItem) {
        // Item 0 means that no item shows the layout, so nothing is unmarked when leaving it or
        // marked when reaching it.
        if (settings.checkedLayoutItem != 0)
            effects.push_back(MarkMenuItem{settings.checkedLayoutItem, false});
        if (layoutItem != 0)
            effects.push_back(MarkMenuItem{layoutItem, true});
        settings.checkedLayoutItem = layoutItem;
    }
    if (shapeChosen || shapeItem != settings.checkedShapeItem) {
        // Unmarking goes first: when the same item is chosen again both effects name it, and the
        // later one must leave it marked.
        effects.push_back(MarkMenuItem{settings.checkedShapeItem, false});
        effects.push_back(MarkMenuItem{shapeItem, true});
        settings.checkedShapeItem = shapeItem;
    }
}
} // namespace

LayoutInForce handWrittenLayoutFor(const LayoutChoice& choice)
{
    const std::optional<LayoutId> known = choice.followDesktop ? std::nullopt : handWrittenLayoutNamed(choice.name);
    LayoutInForce layout = handWrittenLayout(known.value_or(defaultLayout));
    layout.shape = choice.shape.value_or(KeyboardShape::Ansi);
    return layout;
}

uint16_t layoutItemOf(const LayoutChoice& choice)
{
    if (choice.followDesktop)
        return cmFollowDesktop;
    const std::optional<LayoutId> known = handWrittenLayoutNamed(choice.name);
    return known ? layoutCommand(*known) : uint16_t(0);
}

uint16_t shapeItemOf(KeyboardShape shape)
{
    return shape == KeyboardShape::Iso ? cmShapeIso : cmShapeAnsi;
}

Outcome chooseKeyboardLayout(GameState& state, const LayoutChoice& choice)
{
    const LayoutInForce chosen = state.layouts(choice);
    Outcome outcome;
    // The shape counts as chosen only when the choice names one; otherwise its mark moves only if
    // the resolved shape differs.
    markChoice(state.settings, layoutItemOf(choice), shapeItemOf(chosen.shape), outcome.effects, true,
               choice.shape.has_value());
    outcome.effects.push_back(RememberLayout{choice});
    state.settings.layoutChoice = choice;
    if (!state.play.running && state.play.keyReceiver == KeyReceiver::Game) {
        state.play.layout = chosen;
        outcome.effects.push_back(ShowLayout{chosen});
        outcome.effects.push_back(RequestRepaint{});
    }
    // Takes the chosen layout, not play.layout, which still holds the old one while a game runs.
    readPracticeWhenNeeded(state, chosen, outcome.effects);
    return outcome;
}

Outcome startOnLayout(GameState& state, const LayoutChoice& choice, LayoutSource layouts)
{
    Outcome outcome;
    // The source must be in place before the next lines resolve the choice through it.
    state.layouts = std::move(layouts);
    state.settings.layoutChoice = choice;
    state.play.layout = state.layouts(choice);
    markChoice(state.settings, layoutItemOf(choice), shapeItemOf(state.play.layout.shape), outcome.effects);
    return outcome;
}

Outcome putChoiceInForce(GameState& state)
{
    Outcome outcome;
    const LayoutInForce chosen = state.layouts(state.settings.layoutChoice);
    // Characters are compared by content, so a reloaded but equal keymap causes no redraw.
    if (chosen.sameAs(state.play.layout))
        return outcome;
    state.play.layout = chosen;
    // Passing the item already checked leaves the layout's mark alone; a followed desktop can
    // change only the shape's.
    markChoice(state.settings, state.settings.checkedLayoutItem, shapeItemOf(chosen.shape), outcome.effects);
    outcome.effects.push_back(ShowLayout{chosen});
    return outcome;
}

} // namespace kelvoro
