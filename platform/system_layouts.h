// Every layout of the system's keyboard data (xkb-data), compiled with libxkbcommon when it is
// first asked for and kept.
#pragma once

#include "core/layout_characters.h"

#include <map>
#include <memory>

struct xkb_compose_table;
struct xkb_context;

namespace kelvoro {

class SystemLayouts {
public:
    SystemLayouts();
    ~SystemLayouts();
    SystemLayouts(const SystemLayouts&) = delete;
    SystemLayouts& operator=(const SystemLayouts&) = delete;

    // The layout's characters on a 105-key PC keyboard with what its dead keys compose, or null
    // when the system has no such layout (or no keyboard data at all). Each name is compiled once.
    std::shared_ptr<const LayoutCharacters> layout(const XkbLayoutName& name);

private:
    // Read when the first layout with a dead key is compiled.
    xkb_compose_table* composeTable();

    struct ContextDeleter {
        void operator()(xkb_context* context) const;
    };
    struct ComposeDeleter {
        void operator()(xkb_compose_table* table) const;
    };
    std::unique_ptr<xkb_context, ContextDeleter> context;
    std::unique_ptr<xkb_compose_table, ComposeDeleter> compose;
    bool composeRead = false;
    std::map<XkbLayoutName, std::shared_ptr<const LayoutCharacters>> compiled;
};

} // namespace kelvoro
