/*
 * Stores a keyboard choice under two independent settings keys, where a missing key has a meaning:
 * no layout follows the desktop, no shape means none was chosen. Reading treats settings that hold
 * neither as no choice at all.
 */
#include "platform/layout_memory.h"

#include "platform/player_settings.h"

#include <QString>

namespace kelvoro {

namespace {
const QString layoutKey = QStringLiteral("keyboard/layout");
const QString shapeKey = QStringLiteral("keyboard/shape");
} // namespace

std::optional<LayoutChoice> rememberedLayoutChoice()
{
    QSettings settings = playerSettings();
    // The byte arrays are named variables because the string views below point into them.
    const QByteArray layout = settings.value(layoutKey).toString().toUtf8();
    const QByteArray shape = settings.value(shapeKey).toString().toUtf8();
    LayoutChoice choice;
    choice.shape = shapeById(std::string_view(shape.constData(), std::size_t(shape.size())));
    if (!layout.isEmpty()) {
        const std::optional<XkbLayoutName> name =
            XkbLayoutName::fromText(layoutNameOfRemembered(std::string_view(layout.constData(), std::size_t(layout.size()))));
        // Text that names no layout discards the whole choice, a stored shape included.
        if (!name)
            return std::nullopt;
        choice.followDesktop = false;
        choice.name = name->text();
    }
    // A shape alone still counts as a choice, made while following the desktop.
    if (choice.followDesktop && !choice.shape)
        return std::nullopt;
    return choice;
}

void rememberLayoutChoice(const LayoutChoice& choice)
{
    QSettings settings = playerSettings();
    if (choice.followDesktop)
        settings.remove(layoutKey);
    else
        settings.setValue(layoutKey, QString::fromStdString(choice.name));
    if (choice.shape)
        settings.setValue(shapeKey, QString::fromLatin1(shapeId(*choice.shape)));
    else
        settings.remove(shapeKey);
}

LayoutChoice layoutChoiceForThisRun()
{
    return rememberedLayoutChoice().value_or(LayoutChoice{});
}

} // namespace kelvoro
