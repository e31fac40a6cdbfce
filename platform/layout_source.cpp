/*
 * Turns a keyboard choice into characters and a shape. Following the desktop tries the live X11
 * keymap, then the layout named by desktopLayoutName; a fixed choice is looked up by its parsed
 * name. One shared SystemLayouts serves these lookups.
 */
#include "platform/layout_source.h"

#include "platform/desktop_keyboard.h"
#include "platform/system_layouts.h"

#include <memory>

namespace kelvoro {

namespace {
SystemLayouts& systemLayouts()
{
    static SystemLayouts layouts;
    return layouts;
}

std::shared_ptr<const LayoutCharacters> desktopCharacters()
{
    if (std::optional<LayoutCharacters> live = liveX11Layout()) {
        // The live keymap carries no compositions; the same layout from xkb-data does.
        if (std::shared_ptr<const LayoutCharacters> listed = systemLayouts().layout(live->name);
            listed && listed->keys == live->keys)
            return listed;
        // Where the listed layout is missing or its keys differ, what the keyboard types now wins
        // over having compositions.
        return std::make_shared<const LayoutCharacters>(std::move(*live));
    }
    return systemLayouts().layout(desktopLayoutName());
}
} // namespace

LayoutInForce systemLayoutFor(const LayoutChoice& choice)
{
    std::shared_ptr<const LayoutCharacters> characters;
    if (choice.followDesktop)
        characters = desktopCharacters();
    else if (const std::optional<XkbLayoutName> name = XkbLayoutName::fromText(choice.name))
        characters = systemLayouts().layout(*name);
    // Also reached when the chosen name doesn't parse.
    if (!characters)
        return handWrittenLayoutFor({false, "us", choice.shape});
    return {characters, choice.shape.value_or(usualShape(characters->name))};
}

} // namespace kelvoro
