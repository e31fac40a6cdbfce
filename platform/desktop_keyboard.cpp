#include "platform/desktop_keyboard.h"

#include "core/desktop_layout_settings.h"
#include "core/layout_detection.h"
#include "platform/keymap_characters.h"
#include "platform/layout_registry.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>

#include <map>
#include <memory>
#include <string>

namespace kelvoro {

namespace {
struct KeymapDeleter {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};
struct StateDeleter {
    void operator()(xkb_state* state) const { xkb_state_unref(state); }
};
struct ContextDeleter {
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
};

xcb_connection_t* x11Connection()
{
    // The offscreen platform offers the X11 interface too, without a connection behind it.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// A settings file is a few lines; anything longer is not one.
constexpr qint64 longestSettingsFile = 64 * 1024;

std::string fileText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(longestSettingsFile).toStdString();
}

// gsettings reads GNOME's settings database itself, without the session bus, so it answers at
// once; a machine without GNOME's schemas answers with an error, which says nothing.
std::optional<XkbLayoutName> gnomeLayout()
{
    for (const char* key : {"mru-sources", "sources"}) {
        QProcess gsettings;
        gsettings.start(QStringLiteral("gsettings"),
                        {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.input-sources"), QLatin1String(key)});
        constexpr int answerMs = 2000;
        if (!gsettings.waitForFinished(answerMs)) {
            gsettings.kill();
            gsettings.waitForFinished(answerMs);
            return std::nullopt;
        }
        if (gsettings.exitStatus() != QProcess::NormalExit || gsettings.exitCode() != 0)
            return std::nullopt;
        if (auto layout = layoutOfGnomeInputSources(gsettings.readAllStandardOutput().left(longestSettingsFile).toStdString()))
            return layout;
    }
    return std::nullopt;
}

std::optional<XkbLayoutName> kdeLayout()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return layoutOfKdeKxkbrc(fileText(config + QStringLiteral("/kxkbrc")));
}

std::optional<XkbLayoutName> localedLayout()
{
    if (auto layout = layoutOfDefaultKeyboardFile(fileText(QStringLiteral("/etc/default/keyboard"))))
        return layout;
    return layoutOfXorgKeyboardConf(fileText(QStringLiteral("/etc/X11/xorg.conf.d/00-keyboard.conf")));
}

std::optional<XkbLayoutName> waylandLayout()
{
    const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP");
    if (desktop.contains("GNOME"))
        if (auto layout = gnomeLayout())
            return layout;
    if (desktop.contains("KDE"))
        if (auto layout = kdeLayout())
            return layout;
    return localedLayout();
}

// The layout a keymap names by its description. Reading the system's list takes most of the
// time the live keymap costs (a quarter of a megabyte of XML, through libxml2), and the list does
// not change while the game runs: each description is looked up once. Only the thread of Qt's X11
// connection asks.
XkbLayoutName layoutDescribedBy(const char* description)
{
    // A keymap that xkb-data does not describe (one loaded by hand) still types what it types.
    const XkbLayoutName undescribed{"custom", ""};
    if (!description)
        return undescribed;
    static std::map<std::string, XkbLayoutName, std::less<>> described;
    if (const auto known = described.find(description); known != described.end())
        return known->second;
    const XkbLayoutName name = layoutDescribedAs(listedLayouts(), description).value_or(undescribed);
    described.emplace(description, name);
    return name;
}
} // namespace

std::optional<LayoutCharacters> liveX11Layout()
{
    xcb_connection_t* connection = x11Connection();
    return connection ? liveX11Layout(connection) : std::nullopt;
}

std::optional<LayoutCharacters> liveX11Layout(xcb_connection_t* connection)
{
    if (
        !xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
        return std::nullopt;
    const int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    const std::unique_ptr<xkb_context, ContextDeleter> context(xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES));
    if (device < 0 || !context)
        return std::nullopt;
    const std::unique_ptr<xkb_keymap, KeymapDeleter> keymap(
        xkb_x11_keymap_new_from_device(context.get(), connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap)
        return std::nullopt;
    const std::unique_ptr<xkb_state, StateDeleter> state(xkb_x11_state_new_from_device(keymap.get(), connection, device));
    const xkb_layout_index_t group = state ? xkb_state_serialize_layout(state.get(), XKB_STATE_LAYOUT_EFFECTIVE) : 0;
    return charactersOfKeymap(keymap.get(), group, layoutDescribedBy(xkb_keymap_layout_get_name(keymap.get(), group)));
}

XkbLayoutName desktopLayoutName()
{
    if (const std::optional<LayoutCharacters> live = liveX11Layout())
        return live->name;
    if (qGuiApp && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return waylandLayout().value_or(XkbLayoutName{});
    return {};
}

} // namespace kelvoro
