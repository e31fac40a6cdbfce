#include "platform/desktop_keyboard.h"

#include "core/layout_detection.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace kelvoro {

namespace {
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> owned(Reply* reply)
{
    return {reply, &std::free};
}

constexpr uint32_t longestRulesNames = 1024; // in 32-bit units; the real ones are a few dozen bytes
} // namespace

std::optional<std::string> readXkbRulesNames()
{
    // The offscreen platform offers the X11 interface too, without a connection behind it.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    static constexpr char name[] = "_XKB_RULES_NAMES";
    const auto atom = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, true, sizeof name - 1, name), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto property = owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, false, root, atom->atom, XCB_ATOM_STRING, 0, longestRulesNames),
        nullptr));
    if (!property || property->format != 8)
        return std::nullopt;
    return std::string(static_cast<const char*>(xcb_get_property_value(property.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(property.get())));
}

LayoutId desktopLayout()
{
    const std::optional<std::string> names = readXkbRulesNames();
    if (!names)
        return defaultLayout;
    return layoutForXkbRulesNames(*names).value_or(defaultLayout);
}

} // namespace kelvoro
