#include "platform/layout_registry.h"

#include <dlfcn.h>
#include <xkbcommon/xkbregistry.h>

#include <memory>

namespace kelvoro {

namespace {
// libxkbregistry reads the list with libxml2, which alone is more than a megabyte of the
// program's resident code once it has run. The list is wanted at a first start and when the
// player looks for a layout, so the library is opened for each listing and closed after it,
// taking libxml2 with it.
#define KELVORO_REGISTRY_FUNCTIONS(use)                                                              \
    use(rxkb_context_new) use(rxkb_context_set_log_level) use(rxkb_context_parse_default_ruleset)   \
        use(rxkb_context_unref) use(rxkb_layout_first) use(rxkb_layout_next) use(rxkb_layout_get_name) \
            use(rxkb_layout_get_variant) use(rxkb_layout_get_description)

struct LibraryCloser {
    void operator()(void* handle) const { dlclose(handle); }
};

struct RegistryLibrary {
#define KELVORO_DECLARE(name) decltype(&::name) name = nullptr;
    KELVORO_REGISTRY_FUNCTIONS(KELVORO_DECLARE)
#undef KELVORO_DECLARE
    std::unique_ptr<void, LibraryCloser> handle;
};

// Null when the system has no registry library or it lacks a function.
std::unique_ptr<RegistryLibrary> openRegistry()
{
    auto library = std::make_unique<RegistryLibrary>();
    library->handle.reset(dlopen("libxkbregistry.so.0", RTLD_NOW | RTLD_LOCAL));
    if (!library->handle)
        return nullptr;
    bool all = true;
#define KELVORO_RESOLVE(name)                                                                 \
    library->name = reinterpret_cast<decltype(&::name)>(dlsym(library->handle.get(), #name)); \
    all = all && library->name;
    KELVORO_REGISTRY_FUNCTIONS(KELVORO_RESOLVE)
#undef KELVORO_RESOLVE
    return all ? std::move(library) : nullptr;
}
} // namespace

std::vector<ListedLayout> listedLayouts()
{
    std::vector<ListedLayout> listed;
    const std::unique_ptr<RegistryLibrary> registry = openRegistry();
    if (!registry)
        return listed;
    rxkb_context* context = registry->rxkb_context_new(RXKB_CONTEXT_NO_SECURE_GETENV);
    if (!context)
        return listed;
    registry->rxkb_context_set_log_level(context, RXKB_LOG_LEVEL_CRITICAL);
    if (registry->rxkb_context_parse_default_ruleset(context)) {
        for (rxkb_layout* layout = registry->rxkb_layout_first(context); layout; layout = registry->rxkb_layout_next(layout)) {
            const char* variant = registry->rxkb_layout_get_variant(layout);
            const char* description = registry->rxkb_layout_get_description(layout);
            XkbLayoutName name{registry->rxkb_layout_get_name(layout), variant ? variant : ""};
            // The registry is a file anyone with root can edit; keep only what names a layout.
            if (XkbLayoutName::fromText(name.text()) == name)
                listed.push_back({std::move(name), description ? description : ""});
        }
    }
    registry->rxkb_context_unref(context);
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
