#include "platform/layout_memory.h"

#include "platform/desktop_keyboard.h"
#include "platform/player_settings.h"

#include <QString>

namespace kelvoro {

namespace {
const QString layoutKey = QStringLiteral("keyboard/layout");
} // namespace

std::optional<LayoutId> rememberedLayout()
{
    const QByteArray key = playerSettings().value(layoutKey).toString().toUtf8();
    return layoutByShortId(std::string_view(key.constData(), static_cast<std::size_t>(key.size())));
}

void rememberLayout(LayoutId layout)
{
    const std::string_view key = keyboardLayout(layout).shortId;
    playerSettings().setValue(layoutKey, QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())));
}

LayoutId layoutForThisRun()
{
    if (const std::optional<LayoutId> chosen = rememberedLayout())
        return *chosen;
    const LayoutId desktop = desktopLayout();
    rememberLayout(desktop);
    return desktop;
}

} // namespace kelvoro
