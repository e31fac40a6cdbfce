#include "platform/pinned_key_memory.h"

#include "platform/player_settings.h"

#include <QString>

namespace kelvoro {

namespace {
const QString pinnedKeyKey = QStringLiteral("adaptive/pinnedKey");
} // namespace

std::optional<int> rememberedPinnedKey()
{
    // The character itself, so that the file reads plainly; anything but one printable character
    // pins nothing.
    const QString key = playerSettings().value(pinnedKeyKey).toString();
    if (key.size() != 1 || key[0].unicode() < 32 || key[0].unicode() > 126)
        return std::nullopt;
    return key[0].unicode();
}

void rememberPinnedKey(std::optional<int> code)
{
    QSettings settings = playerSettings();
    if (code)
        settings.setValue(pinnedKeyKey, QString(QChar(*code)));
    else
        settings.remove(pinnedKeyKey);
}

} // namespace kelvoro
