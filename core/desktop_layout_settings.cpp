/*
 * Each reader scans one settings format for its layout and variant text, then leaves the choice of
 * entry to firstLayoutOf, so list handling and name building sit in one place. The KDE reader and
 * the two system readers walk the text with forEachLine, and a key met again replaces its earlier
 * value. The pieces are views into the caller's text until firstLayoutOf builds a string from
 * them.
 */
#include "core/desktop_layout_settings.h"

#include <string>

namespace kelvoro {

namespace {
std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r");
    // A blank text has to leave here: substr would throw with npos as its start.
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::string_view unquoted(std::string_view s)
{
    s = trimmed(s);
    // A lone quote is both front and back; the length test keeps it from passing as a pair and
    // size() - 2 from wrapping.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

// Calls `line` for each line of a text, without its end.
template <typename Each>
void forEachLine(std::string_view text, Each line)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        line(trimmed(text.substr(0, end)));
        // The last line may lack its newline: npos + 1 would wrap to 0, remove nothing and loop
        // forever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

// The next quoted string of a GVariant text at or after `from`, and where it ends.
std::optional<std::pair<std::string_view, std::size_t>> nextQuoted(std::string_view text, std::size_t from)
{
    const std::size_t open = text.find_first_of("'\"", from);
    if (open == std::string_view::npos)
        return std::nullopt;
    // Only the mark that opened the string closes it, so the other kind may stand inside.
    const std::size_t close = text.find(text[open], open + 1);
    if (close == std::string_view::npos)
        return std::nullopt;
    return std::pair{text.substr(open + 1, close - open - 1), close + 1};
}
} // namespace

std::optional<XkbLayoutName> firstLayoutOf(std::string_view layouts, std::string_view variants)
{
    const std::string_view layout = trimmed(layouts.substr(0, layouts.find(',')));
    const std::string_view variant = trimmed(variants.substr(0, variants.find(',')));
    if (layout.empty())
        return std::nullopt;
    // "de,us" with "nodeadkeys," gives "de(nodeadkeys)"; with ",nodeadkeys" the first variant is
    // empty and the result is plain "de".
    const std::string text = variant.empty() ? std::string(layout) : std::string(layout) + '(' + std::string(variant) + ')';
    return XkbLayoutName::fromText(text);
}

std::optional<XkbLayoutName> layoutOfGnomeInputSources(std::string_view sources)
{
    std::size_t at = 0;
    while (const auto type = nextQuoted(sources, at)) {
        const auto id = nextQuoted(sources, type->second);
        if (!id)
            return std::nullopt;
        // Past both strings of the pair, so the next search finds a type again and not an id.
        at = id->second;
        if (type->first == "xkb") {
            const std::string_view name = id->first;
            const std::size_t plus = name.find('+');
            return plus == std::string_view::npos ? firstLayoutOf(name, {})
                                                  : firstLayoutOf(name.substr(0, plus), name.substr(plus + 1));
        }
    }
    return std::nullopt;
}

std::optional<XkbLayoutName> layoutOfKdeKxkbrc(std::string_view kxkbrc)
{
    bool inLayout = false, used = false;
    std::string_view layouts, variants;
    forEachLine(kxkbrc, [&](std::string_view line) {
        if (line.starts_with('[')) {
            // Another group's header switches this off, so keys of the same name there are not
            // read.
            inLayout = line == "[Layout]";
            return;
        }
        const std::size_t equals = line.find('=');
        if (!inLayout || equals == std::string_view::npos)
            return;
        const std::string_view key = trimmed(line.substr(0, equals)), value = trimmed(line.substr(equals + 1));
        if (key == "Use")
            used = value == "true";
        else if (key == "LayoutList")
            layouts = value;
        else if (key == "VariantList")
            variants = value;
    });
    // A text without a Use key gives nothing, since used starts false.
    return used ? firstLayoutOf(layouts, variants) : std::nullopt;
}

std::optional<XkbLayoutName> layoutOfDefaultKeyboardFile(std::string_view text)
{
    std::string_view layouts, variants;
    forEachLine(text, [&](std::string_view line) {
        if (line.starts_with("XKBLAYOUT="))
            layouts = unquoted(line.substr(10));
        else if (line.starts_with("XKBVARIANT="))
            variants = unquoted(line.substr(11));
    });
    return firstLayoutOf(layouts, variants);
}

std::optional<XkbLayoutName> layoutOfXorgKeyboardConf(std::string_view text)
{
    std::string_view layouts, variants;
    forEachLine(text, [&](std::string_view line) {
        if (line.starts_with('#') || !line.starts_with("Option"))
            return;
        const auto option = nextQuoted(line, 0);
        // The search resumes after the first string's closing quote; a line with only one quoted
        // string is skipped.
        const auto value = option ? nextQuoted(line, option->second) : std::nullopt;
        if (!value)
            return;
        if (option->first == "XkbLayout")
            layouts = value->first;
        else if (option->first == "XkbVariant")
            variants = value->first;
    });
    return firstLayoutOf(layouts, variants);
}

} // namespace kelvoro
