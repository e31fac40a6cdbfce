/*
 * Stores the recent layouts as a list of texts in the settings; each change reads that list back
 * through the same checks, reorders it and writes it whole.
 */
#include "platform/recent_layouts.h"

#include "core/recent_layouts.h"
#include "platform/player_settings.h"

#include <QStringList>

#include <algorithm>

namespace kelvoro {

namespace {
const QString recentKey = QStringLiteral("keyboard/recent");
} // namespace

std::vector<XkbLayoutName> recentLayouts()
{
    std::vector<XkbLayoutName> recent;
    for (const QString& text : playerSettings().value(recentKey).toStringList()) {
        const std::optional<XkbLayoutName> name = XkbLayoutName::fromText(text.toStdString());
        // Skipped entries use up none of the limit, and a repeat keeps its first, newest place: A,
        // junk, A gives just A.
        if (name && recent.size() < recentLayoutCount && std::find(recent.begin(), recent.end(), *name) == recent.end())
            recent.push_back(*name);
    }
    return recent;
}

void rememberRecentLayout(const XkbLayoutName& chosen)
{
    QStringList texts;
    for (const XkbLayoutName& name : withRecentLayout(recentLayouts(), chosen))
        texts.append(QString::fromStdString(name.text()));
    // The temporary settings object writes its changes out when destroyed, at the end of this
    // statement.
    playerSettings().setValue(recentKey, texts);
}

} // namespace kelvoro
