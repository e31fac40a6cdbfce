#include "platform/system_layouts.h"

#include "platform/keymap_characters.h"

#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

namespace kelvoro {

void SystemLayouts::ContextDeleter::operator()(xkb_context* c) const
{
    xkb_context_unref(c);
}

void SystemLayouts::ComposeDeleter::operator()(xkb_compose_table* table) const
{
    xkb_compose_table_unref(table);
}

// The XKB_DEFAULT_* variables do not fill in the names: a layout is exactly what it says.
// Layouts that xkb-data compiles with warnings still type as they should, so only failures are
// worth the error output.
SystemLayouts::SystemLayouts() : context(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES))
{
    if (context)
        xkb_context_set_log_level(context.get(), XKB_LOG_LEVEL_CRITICAL);
}

SystemLayouts::~SystemLayouts() = default;

xkb_compose_table* SystemLayouts::composeTable()
{
    if (!composeRead) {
        compose.reset(newComposeTable(context.get()));
        composeRead = true;
    }
    return compose.get();
}

std::shared_ptr<const LayoutCharacters> SystemLayouts::layout(const XkbLayoutName& name)
{
    if (const auto known = compiled.find(name); known != compiled.end())
        return known->second;
    std::shared_ptr<const LayoutCharacters> result;
    // A name that is not one cannot reach the keymap compiler as an include of its own making.
    if (context && XkbLayoutName::fromText(name.text()) == name) {
        const xkb_rule_names names{"evdev", "pc105", name.layout.c_str(), name.variant.c_str(), ""};
        if (xkb_keymap* keymap = xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS)) {
            result = std::make_shared<const LayoutCharacters>(charactersOfKeymap(keymap, 0, name, [this] { return composeTable(); }));
            xkb_keymap_unref(keymap);
        }
    }
    compiled.emplace(name, result);
    return result;
}

} // namespace kelvoro
