/*
 * Checks what the game makes of the keyboard layouts installed on the system, so the results rest
 * on the machine's own xkb data. A name is turned into a layout by SystemLayouts, and the tests
 * then read it in both directions: from a key and level to its symbol, and from a character back
 * to one stroke or to a dead key and a base. Further tests cover when the compose table is read,
 * which names are refused, what the registry lists, and which of those layouts the game's glyphs
 * can draw. The fixture gives its tests a fresh SystemLayouts each, so no compiled layout is
 * carried from one to the next.
 */
#include "core/keyboard_layouts.h"
#include "core/layout_usability.h"
#include "platform/glyph_coverage.h"
#include "platform/keymap_characters.h"
#include "platform/layout_registry.h"
#include "platform/system_layouts.h"
#include "platform/usable_layouts.h"

#include <gtest/gtest.h>

#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <memory>
#include <set>

namespace kelvoro {
namespace {

// The result is dereferenced unchecked, so the text must be one fromText accepts, such as "de" or
// "de(nodeadkeys)". Names that are malformed on purpose are built as XkbLayoutName directly.
XkbLayoutName named(std::string_view text)
{
    return *XkbLayoutName::fromText(text);
}

// The hand-written tables number the picture's keys row by row with BKSL ending the number row;
// the ISO key, which they do not have, comes before AB01.
int physicalKeyOfPictureKey(int pictureKey)
{
    // Keys before the ISO key keep their number and the rest move up by one, so no picture key
    // ever maps to isoKey itself.
    return pictureKey < isoKey ? pictureKey : pictureKey + 1;
}

class SystemLayoutsTest : public ::testing::Test {
protected:
    SystemLayouts system;
};

TEST_F(SystemLayoutsTest, StableFactsOfTheSystemsLayouts)
{
    struct Case {
        const char* layout;
        const char* key;
        KeyLevel level;
        // 0 stands for a level on which the key types nothing, as AltGr on AC01 does in the us
        // layout.
        char32_t character;
        // Rows that leave this out expect a character typed directly.
        bool dead = false;
    };
    const Case cases[] = {
        {"de", "LSGT", KeyLevel::Plain, U'<'},     {"de", "LSGT", KeyLevel::Shift, U'>'},
        {"de", "LSGT", KeyLevel::AltGr, U'|'},     {"de", "AC10", KeyLevel::Plain, U'ö'},
        {"de", "AC10", KeyLevel::Shift, U'Ö'},     {"de", "AD01", KeyLevel::AltGr, U'@'},
        {"de", "AE12", KeyLevel::Plain, U'´', true}, {"de", "TLDE", KeyLevel::Plain, U'^', true},
        {"de", "AB01", KeyLevel::Plain, U'y'},     {"de", "SPCE", KeyLevel::Plain, U' '},
        {"fr", "AE02", KeyLevel::Plain, U'é'},     {"fr", "AE02", KeyLevel::Shift, U'2'},
        {"fr", "AD11", KeyLevel::Plain, U'^', true}, {"es", "AC10", KeyLevel::Plain, U'ñ'},
        {"ru", "AC01", KeyLevel::Plain, U'ф'},     {"ru", "AC01", KeyLevel::Shift, U'Ф'},
        {"gr", "AC01", KeyLevel::Plain, U'α'},     {"de(nodeadkeys)", "AE12", KeyLevel::Plain, U'´'},
        {"us", "AC01", KeyLevel::AltGr, 0},        {"us", "AB01", KeyLevel::ShiftAltGr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.key);
        const auto layout = system.layout(named(c.layout));
        ASSERT_TRUE(layout);
        // The comparison takes in the dead flag: AE12 carries the same accent in de and
        // de(nodeadkeys), but only the first holds it back for the next letter. The message prints
        // the code point that was found, in hex.
        EXPECT_EQ(layout->at(physicalKey(c.key), c.level), (KeySymbol{c.character, c.dead}))
            << "level " << int(c.level) << ": U+" << std::hex << uint32_t(layout->at(physicalKey(c.key), c.level).character);
    }
}

// The four layouts the game has always had are the system's us variants: on the plain and Shift
// levels every key of the US picture types what the hand-written table says.
TEST_F(SystemLayoutsTest, TheHandWrittenLayoutsAreTheSystemsUsVariants)
{
    const std::pair<LayoutId, const char*> layouts[] = {
        {LayoutId::UsQwerty, "us"}, {LayoutId::Dvorak, "us(dvorak)"}, {LayoutId::Colemak, "us(colemak)"},
        {LayoutId::Workman, "us(workman)"}};
    // Each layout is compared key by key, and the trace names the variant, since a mismatch in one
    // of them would otherwise look like any other.
    for (const auto& [id, name] : layouts) {
        SCOPED_TRACE(name);
        const auto layout = system.layout(named(name));
        ASSERT_TRUE(layout);
        for (int key = 0; key < numberedKeyCount; ++key)
            for (bool shifted : {false, true}) {
                // Where the hand-written table has no character for a key, the system's layout is
                // expected to type a space there. The dead flag is false throughout, so a dead key
                // in a us variant would fail.
                const KeySymbol expected{characterAt(id, {key, shifted}).value_or(U' '), false};
                EXPECT_EQ(layout->at(physicalKeyOfPictureKey(key), shifted ? KeyLevel::Shift : KeyLevel::Plain), expected)
                    << physicalKeys[physicalKeyOfPictureKey(key)].xkbName << (shifted ? " shifted" : "");
            }
        // The tables are made for the ANSI picture, so these layouts must also choose that shape
        // when nobody names one.
        EXPECT_EQ(usualShape(layout->name), KeyboardShape::Ansi);
    }
}

TEST_F(SystemLayoutsTest, FindsACharactersKeyOnTheShapeAtItsLowestLevel)
{
    const auto us = system.layout(named("us"));
    const auto de = system.layout(named("de"));
    // Checked before the table below dereferences both.
    ASSERT_TRUE(us && de);
    struct Case {
        // A reference, so us and de have to stay in scope for as long as the cases are used.
        const LayoutCharacters& layout;
        KeyboardShape shape;
        char32_t character;
        std::optional<LayoutStroke> stroke;
    };
    const Case cases[] = {
        // A US keyboard of the ISO shape has "<" on the ISO key as well; an ANSI one only on the comma key.
        {*us, KeyboardShape::Ansi, U'<', LayoutStroke{physicalKey("AB08"), KeyLevel::Shift}},
        {*us, KeyboardShape::Iso, U'<', LayoutStroke{isoKey, KeyLevel::Plain}},
        {*de, KeyboardShape::Iso, U'|', LayoutStroke{isoKey, KeyLevel::AltGr}},
        {*de, KeyboardShape::Iso, U'ö', LayoutStroke{physicalKey("AC10"), KeyLevel::Plain}},
        {*de, KeyboardShape::Iso, U'@', LayoutStroke{physicalKey("AD01"), KeyLevel::AltGr}},
        // A dead key types no character by itself.
        {*de, KeyboardShape::Iso, U'´', std::nullopt},
        {*de, KeyboardShape::Iso, U'ф', std::nullopt},
        {*de, KeyboardShape::Iso, 0, std::nullopt},
    };
    // For "<" on an ISO keyboard the us layout offers Shift on AB08 and the plain ISO key, and the
    // plain level wins. Empty levels hold 0, yet a search for 0 must find no stroke rather than
    // the first empty level.
    for (const Case& c : cases)
        EXPECT_EQ(c.layout.strokeOf(c.character, c.shape), c.stroke) << "U+" << std::hex << uint32_t(c.character);
}

// A character no single key types comes from a dead key and its base letter, as the input
// method composes it.
TEST_F(SystemLayoutsTest, DeadKeysComposeTheLettersNoKeyTypes)
{
    struct Case {
        const char* layout;
        char32_t character;
        // The outer optional is empty where no composing is expected, either because one key
        // already types the character or because the layout has no dead key for it.
        std::optional<std::pair<LayoutStroke, LayoutStroke>> strokes; // the dead key, then the base
    };
    // Shortens the rows below: a key's xkb name and a level become a stroke.
    const auto at = [](const char* key, KeyLevel level) { return LayoutStroke{physicalKey(key), level}; };
    const Case cases[] = {
        {"de", U'é', std::pair{at("AE12", KeyLevel::Plain), at("AD03", KeyLevel::Plain)}},
        {"de", U'ê', std::pair{at("TLDE", KeyLevel::Plain), at("AD03", KeyLevel::Plain)}},
        {"de", U'È', std::pair{at("AE12", KeyLevel::Shift), at("AD03", KeyLevel::Shift)}},
        {"fr", U'ê', std::pair{at("AD11", KeyLevel::Plain), at("AD03", KeyLevel::Plain)}},
        {"fr", U'ë', std::pair{at("AD11", KeyLevel::Shift), at("AD03", KeyLevel::Plain)}},
        // One key types it: no composing.
        {"fr", U'é', std::nullopt},
        {"de", U'ö', std::nullopt},
        // Layouts without dead keys compose nothing.
        {"us", U'é', std::nullopt},
        {"de(nodeadkeys)", U'é', std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " U+" + std::to_string(uint32_t(c.character)));
        const auto layout = system.layout(named(c.layout));
        ASSERT_TRUE(layout);
        // The search is limited to the keys of the layout's usual shape, the one a player would
        // have without choosing.
        const std::optional<ComposedCharacter> composed = layout->composedStrokesOf(c.character, usualShape(layout->name));
        // This has to stop the test on a mismatch, because the block below reads c.strokes
        // whenever something was composed.
        ASSERT_EQ(composed.has_value(), c.strokes.has_value());
        if (composed) {
            EXPECT_EQ(composed->deadKey, c.strokes->first);
            EXPECT_EQ(composed->base, c.strokes->second);
        }
    }
    // Beyond the single letter tried above, the us layout must hold no composed characters at all.
    EXPECT_TRUE(system.layout(named("us"))->composed.empty());
}

// The compose table is the largest thing the keyboard data compiles into; a layout without dead
// keys, the usual case, never has it read.
TEST(KeymapCharacters, ReadsTheComposeTableOnlyForALayoutWithDeadKeys)
{
    // The flag keeps the XKB_DEFAULT environment variables from changing which keymap is compiled.
    const std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context(
        xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES), &xkb_context_unref);
    ASSERT_TRUE(context);
    // Built once up front and handed out by the callback below, so the test counts requests for
    // the table and not its construction.
    const std::unique_ptr<xkb_compose_table, decltype(&xkb_compose_table_unref)> table(
        newComposeTable(context.get()), &xkb_compose_table_unref);
    ASSERT_TRUE(table);
    for (const auto& [layout, hasDeadKeys] : {std::pair{"us", false}, {"de", true}}) {
        SCOPED_TRACE(layout);
        const XkbLayoutName name = named(layout);
        // The struct only points into the strings of name, which must live until the keymap is
        // compiled. An empty options string means no options, whereas a null one would bring in
        // the defaults.
        const xkb_rule_names names{"evdev", "pc105", name.layout.c_str(), name.variant.c_str(), ""};
        const std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap(
            xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS), &xkb_keymap_unref);
        ASSERT_TRUE(keymap);
        int asked = 0;
        // The callback lends the table and the unique_ptr above keeps ownership, so the characters
        // must be read while it is alive.
        const LayoutCharacters characters = charactersOfKeymap(keymap.get(), 0, name, [&] {
            ++asked;
            return table.get();
        });
        // German has several dead keys, among them AE12 and TLDE, and still the table may be asked
        // for only once.
        EXPECT_EQ(asked, hasDeadKeys ? 1 : 0);
        EXPECT_EQ(characters.composed.empty(), !hasDeadKeys);
    }
}

TEST_F(SystemLayoutsTest, CompilesEachLayoutOnceAndRefusesWhatIsNone)
{
    const auto first = system.layout(named("fr(bepo)"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name.text(), "fr(bepo)");
    EXPECT_EQ(system.layout(named("fr(bepo)")), first);
    EXPECT_FALSE(system.layout(named("no-such-layout")));
    // Put together as layout(variant), these pieces would read de(nodeadkeys)+us(dvorak), which
    // xkb takes as two layouts combined. The next name would lead out of the folder the layouts
    // are kept in. Both must give no layout.
    EXPECT_FALSE(system.layout(XkbLayoutName{"de", "nodeadkeys)+us(dvorak"}));
    EXPECT_FALSE(system.layout(XkbLayoutName{"../de", ""}));
}

TEST(LayoutRegistry, ListsTheSystemsLayoutsWithTheirDescriptions)
{
    const std::vector<ListedLayout> listed = listedLayouts();
    // Names are compared as parsed values, not as text.
    const auto has = [&](const char* text) {
        return std::ranges::any_of(listed, [&](const ListedLayout& l) { return l.name == named(text); });
    };
    for (const char* name : {"us", "us(dvorak)", "de", "de(nodeadkeys)", "fr(bepo)", "ru", "gr"})
        EXPECT_TRUE(has(name)) << name;
    EXPECT_EQ(layoutDescribedAs(listed, "German"), named("de"));
    EXPECT_EQ(layoutDescribedAs(listed, "English (US)"), named("us"));
    EXPECT_EQ(layoutDescribedAs(listed, "English (Colemak)"), named("us(colemak)"));
    // A description that no listed layout carries gives an empty result instead of a nearest
    // match.
    EXPECT_FALSE(layoutDescribedAs(listed, "Klingon"));
}

// Latin, Cyrillic and Greek layouts are usable; a script the game's faces do not draw is not.
TEST(LayoutUsability, TheGameOffersTheLayoutsItsFontsDraw)
{
    SystemLayouts system;
    const GlyphCoverage glyphs;
    const auto drawable = [&](char32_t c) { return glyphs.draws(c); };
    const auto usable = [&](const char* name) {
        const auto layout = system.layout(named(name));
        // A layout the system does not have counts as unusable too, so the names expected to be
        // usable must be installed.
        return layout && isUsableLayout(*layout, usualShape(layout->name), drawable);
    };
    for (const char* name : {"us", "us(dvorak)", "de", "fr", "fr(bepo)", "es", "se", "pl", "cz", "ru", "ua", "gr"})
        EXPECT_TRUE(usable(name)) << name;
    // These are layouts for scripts outside the three named above, so the glyph check is what
    // turns them away.
    for (const char* name : {"th", "ara", "in", "ge", "am"})
        EXPECT_FALSE(usable(name)) << name;
}


// The chooser's list: every usable layout of the registry once, each as the registry lists it.
TEST(LayoutUsability, TheChoosersListHoldsEveryUsableLayoutOnce)
{
    SystemLayouts system;
    const std::vector<ListedLayout> listed = listedLayouts();
    const std::vector<ListedLayout> usable = usableLayouts(system, GlyphCoverage());
    // The two counts go into GoogleTest's report for reading and decide nothing.
    RecordProperty("listed", int(listed.size()));
    RecordProperty("usable", int(usable.size()));
    std::set<XkbLayoutName> names;
    for (const ListedLayout& layout : usable) {
        // insert reports false for a name already in the set, which is how a layout listed twice
        // shows up.
        EXPECT_TRUE(names.insert(layout.name).second) << layout.name.text();
        EXPECT_TRUE(std::ranges::any_of(listed, [&](const ListedLayout& l) {
            return l.name == layout.name && l.description == layout.description;
        })) << layout.name.text();
    }
    for (const char* name : {"de", "ru", "gr", "us(workman)"})
        EXPECT_TRUE(names.contains(named(name))) << name;
    EXPECT_FALSE(names.contains(named("th")));
    // Strictly fewer, so a filter that lets everything through fails even if the names checked
    // above are right.
    EXPECT_LT(usable.size(), listed.size());
}

} // namespace
} // namespace kelvoro
