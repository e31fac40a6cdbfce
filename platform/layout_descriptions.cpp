#include "platform/layout_descriptions.h"

#include <libintl.h>

namespace kelvoro {

namespace {
constexpr const char* descriptionsDomain = "xkeyboard-config";
} // namespace

QString translatedLayoutDescription(const std::string& description)
{
    // gettext hands the catalogue's header back for an empty text.
    if (description.empty())
        return {};
    static const bool utf8 = bind_textdomain_codeset(descriptionsDomain, "UTF-8") != nullptr;
    if (!utf8)
        return QString::fromStdString(description);
    return QString::fromUtf8(dgettext(descriptionsDomain, description.c_str()));
}

} // namespace kelvoro
