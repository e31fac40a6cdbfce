/*
 * Feeds sample settings text from four desktop sources to their parsers and compares the first XKB
 * layout found, written as layout(variant), with the expected name. A second test checks
 * XkbLayoutName by itself, both for names that must survive a round trip and for text it must
 * refuse. Everything works on strings in memory, so the results don't depend on the machine's own
 * settings.
 */
#include "core/desktop_layout_settings.h"

#include <gtest/gtest.h>

#include <functional>

namespace kelvoro {
namespace {

using Parser = std::function<std::optional<XkbLayoutName>(std::string_view)>;

// One row of the table. The parser is part of the row, so a single loop can run all the sources.
struct Case {
    const char* what;
    Parser parse;
    const char* text;
    const char* expected; // the layout's name, or null for none
};

// Each desktop's settings as it writes them, and what a player on that desktop types with.
TEST(DesktopLayoutSettings, EachSourceGivesTheFirstLayoutItLists)
{
    const Parser gnome = layoutOfGnomeInputSources, kde = layoutOfKdeKxkbrc,
                 debian = layoutOfDefaultKeyboardFile, xorg = layoutOfXorgKeyboardConf;
    // Layouts and variants pair up by position. "gr,us" with ",dvorak" gives plain gr, because the
    // first variant is empty and dvorak belongs to us. GNOME joins the two with a plus sign, so
    // "fr+bepo" becomes fr(bepo), and entries of another kind, such as ibus, are passed over.
    const Case cases[] = {
        {"GNOME, one layout", gnome, "[('xkb', 'de')]\n", "de"},
        {"GNOME, a variant", gnome, "[('xkb', 'fr+bepo'), ('xkb', 'us')]", "fr(bepo)"},
        {"GNOME, an input method first", gnome, "[('ibus', 'anthy'), ('xkb', 'ru')]", "ru"},
        {"GNOME, double quotes", gnome, "[(\"xkb\", \"es\")]", "es"},
        {"GNOME, none", gnome, "@a(ss) []", nullptr},
        {"GNOME, not a layout name", gnome, "[('xkb', 'de/../../etc')]", nullptr},
        {"KDE", kde, "[$Version]\nupdate_info=kxkb.upd:remove-empty-lists\n\n[Layout]\nDisplayNames=,\n"
                     "LayoutList=de,us\nUse=true\nVariantList=nodeadkeys,\n", "de(nodeadkeys)"},
        {"KDE, the second group's variant", kde, "[Layout]\nLayoutList=gr,us\nVariantList=,dvorak\nUse=true\n", "gr"},
        {"KDE, layouts not in use", kde, "[Layout]\nLayoutList=de\nUse=false\n", nullptr},
        {"KDE, another group's list", kde, "[Other]\nLayoutList=de\n[Layout]\nUse=true\n", nullptr},
        {"Debian", debian, "# KEYBOARD CONFIGURATION FILE\nXKBMODEL=\"pc105\"\nXKBLAYOUT=\"de\"\n"
                          "XKBVARIANT=\"\"\nXKBOPTIONS=\"\"\n\nBACKSPACE=\"guess\"\n", "de"},
        {"Debian, unquoted lists", debian, "XKBLAYOUT=ru,us\nXKBVARIANT=phonetic,\n", "ru(phonetic)"},
        {"Debian, empty", debian, "", nullptr},
        {"xorg.conf.d", xorg, "# Written by systemd-localed(8)\nSection \"InputClass\"\n"
                              "        Identifier \"system-keyboard\"\n        MatchIsKeyboard \"on\"\n"
                              "        Option \"XkbLayout\" \"es\"\n        Option \"XkbVariant\" \"dvorak\"\nEndSection\n",
         "es(dvorak)"},
        {"xorg.conf.d, commented out", xorg, "#        Option \"XkbLayout\" \"es\"\n", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<XkbLayoutName> layout = c.parse(c.text);
        // A missing layout is compared as "none", so it fails with a readable message instead of
        // reading an empty optional. In the other branch layout->text() is evaluated only if the
        // expectation fails, which means that a layout is there.
        if (c.expected)
            EXPECT_EQ(layout ? layout->text() : "none", c.expected) << c.what;
        else
            EXPECT_FALSE(layout) << c.what << ": " << layout->text();
    }
}

TEST(DesktopLayoutSettings, LayoutNamesReadBackAsWritten)
{
    for (const char* text : {"us", "de(nodeadkeys)", "fr(bepo_afnor)", "us(dvorak-alt-intl)"})
        EXPECT_EQ(XkbLayoutName::fromText(text)->text(), text);
    // Refused are an empty text, brackets that are empty, unclosed or repeated, a variant with no
    // layout, spaces, path characters, and a comma list, which is several names and not one.
    for (const char* text : {"", "de(", "de()", "(bepo)", "de(bepo", "de(a)(b)", "de fr", "../de", "de,us"})
        EXPECT_FALSE(XkbLayoutName::fromText(text)) << text;
}

} // namespace
} // namespace kelvoro
