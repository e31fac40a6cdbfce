#include "platform/layout_registry.h"

#include <xkbcommon/xkbregistry.h>

namespace kelvoro {

std::vector<ListedLayout> listedLayouts()
{
    std::vector<ListedLayout> listed;
    rxkb_context* context = rxkb_context_new(RXKB_CONTEXT_NO_SECURE_GETENV);
    if (!context)
        return listed;
    rxkb_context_set_log_level(context, RXKB_LOG_LEVEL_CRITICAL);
    if (rxkb_context_parse_default_ruleset(context)) {
        for (rxkb_layout* layout = rxkb_layout_first(context); layout; layout = rxkb_layout_next(layout)) {
            const char* variant = rxkb_layout_get_variant(layout);
            const char* description = rxkb_layout_get_description(layout);
            XkbLayoutName name{rxkb_layout_get_name(layout), variant ? variant : ""};
            // The registry is a file anyone with root can edit; keep only what names a layout.
            if (XkbLayoutName::fromText(name.text()) == name)
                listed.push_back({std::move(name), description ? description : ""});
        }
    }
    rxkb_context_unref(context);
    return listed;
}

std::optional<XkbLayoutName> layoutDescribedAs(const std::vector<ListedLayout>& listed, std::string_view description)
{
    for (const ListedLayout& layout : listed)
        if (layout.description == description)
            return layout.name;
    return std::nullopt;
}

} // namespace kelvoro
