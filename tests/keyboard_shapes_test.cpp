/*
 * Checks where the keys lie on the ANSI and ISO keyboards and which keys and characters each
 * practice level asks for on them. The geometry tests take the ShapeGeometry of both shapes, hold
 * ISO against ANSI, and then test the rectangles of every part against each other. The level tests
 * walk levels 1 to levelCount through levelKeys, which gives strokes (a key and its Shift level),
 * and levelCharacters, which gives what a layout types with them. Those that compare characters
 * load real layouts through SystemLayouts, so "us", "de", "fr" and "ru" must be installed on the
 * machine.
 */
#include "core/geometry.h"
#include "core/key_sets.h"
#include "core/keyboard_layouts.h"
#include "core/level_keys.h"
#include "platform/system_layouts.h"

#include <gtest/gtest.h>

#include <set>

namespace kelvoro {
namespace {

// Holds for keys drawn with the common sprite size. The space bar has a rectangle of its own, so
// the overlap test picks that one instead of calling this.
QRect spriteOf(KeyPlace place)
{
    return {spriteCorner(place), keySpriteSize};
}

// Lets a failed comparison print readable text instead of a row of code points. The length is
// passed along, so the conversion does not depend on a terminating zero.
std::string utf8(const std::u32string& s)
{
    return QString::fromUcs4(s.data(), qsizetype(s.size())).toStdString();
}

TEST(KeyboardShapes, TheAnsiShapeIsTheUsPicture)
{
    const ShapeGeometry& ansi = shapeGeometry(KeyboardShape::Ansi);
    // Numbered keys and physical keys are counted differently, so each number goes through
    // physicalKeyOf before it indexes keyPlaces. The ISO key is left without a place on this
    // shape, which the line after the loop checks.
    for (int key = 0; key < numberedKeyCount; ++key)
        EXPECT_EQ(ansi.keyPlaces[physicalKeyOf(key)], keyPlaceOf(key)) << key;
    EXPECT_FALSE(ansi.keyPlaces[isoKey]);
    EXPECT_EQ(ansi.shiftPlaces, shiftPlaces);
    EXPECT_TRUE(ansi.enterUpperPart.isEmpty());
}

TEST(KeyboardShapes, IsoKeepsEveryAnsiKeyAndAddsTheIsoKeyLeftOfZ)
{
    const ShapeGeometry& ansi = shapeGeometry(KeyboardShape::Ansi);
    const ShapeGeometry& iso = shapeGeometry(KeyboardShape::Iso);
    // The ISO key is the one place allowed to differ between the shapes. Any other key that moved
    // would fail here under its xkb name.
    for (int key = 0; key < physicalKeyCount; ++key) {
        if (key != isoKey) {
            EXPECT_EQ(iso.keyPlaces[key], ansi.keyPlaces[key]) << physicalKeys[key].xkbName;
        }
    }
    const KeyPlace z = *iso.keyPlaces[physicalKey("AB01")];
    ASSERT_TRUE(iso.keyPlaces[isoKey]);
    // One key step to the left of Z in the same row. The cast is needed because the subtraction
    // yields an int, which braces refuse to narrow to int16_t.
    EXPECT_EQ(*iso.keyPlaces[isoKey], (KeyPlace{int16_t(z.x - keyStep), z.y}));
    EXPECT_FALSE(iso.enterUpperPart.isEmpty()) << "the ISO Enter is two rows tall";
    // Both parts of the Enter key end at the same right edge, so they read as one key.
    EXPECT_EQ(iso.enterUpperPart.right(), iso.enterKey.right());
}

// On each shape every key's sprite, the Shift keys and the keys that type nothing lie on the
// slab, clear of each other and of the buttons and fields around the keyboard.
TEST(KeyboardShapes, NothingOnTheKeyboardOverlaps)
{
    for (KeyboardShape shape : {KeyboardShape::Ansi, KeyboardShape::Iso}) {
        SCOPED_TRACE(std::string(shapeId(shape)));
        const ShapeGeometry& g = shapeGeometry(shape);
        // Each part is kept with its name, so that a failure says which two collide. Keys without
        // a place on this shape are left out.
        std::vector<std::pair<std::string, QRect>> parts;
        for (int key = 0; key < physicalKeyCount; ++key)
            if (g.keyPlaces[key])
                parts.push_back({std::string(physicalKeys[key].xkbName), key == spaceBarKey ? spaceBar : spriteOf(*g.keyPlaces[key])});
        for (const QPoint place : g.shiftPlaces)
            parts.push_back({"Shift", QRect(place, shiftSize)});
        // The upper part of Enter is an empty rectangle on ANSI, and empty ones are skipped: they
        // cover nothing and could not lie on the slab.
        for (const auto& [name, rect] : {std::pair{"Tab", g.tabKey}, {"Caps Lock", g.capsLockKey},
                                         {"Backspace", g.backspaceKey}, {"Enter", g.enterKey}, {"Enter's top", g.enterUpperPart}})
            if (!rect.isEmpty())
                parts.push_back({name, rect});
        const std::pair<const char*, QRect> fields[] = {
            {"control panel", controlPanel}, {"level", levelBox}, {"accuracy", accuracyBox}};
        // Starting j at i + 1 tests each pair once and never a part against itself. Parts may
        // touch: a QRect from x = 0 with width 10 covers 0 to 9, so a neighbour that starts at 10
        // does not intersect it.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(keyboardSlab.contains(parts[i].second)) << parts[i].first;
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(parts[i].second.intersects(parts[j].second)) << parts[i].first << " and " << parts[j].first;
            for (const auto& [field, rect] : fields)
                EXPECT_FALSE(parts[i].second.intersects(rect)) << parts[i].first << " and the " << field;
        }
    }
}

// A level trains the same fingers on both shapes; the ISO key joins exactly the levels whose
// left little finger types Z's key at the same Shift level.
TEST(LevelKeys, TheIsoKeyJoinsTheLevelsOfItsFinger)
{
    const int z = physicalKey("AB01");
    for (int level = 1; level <= levelCount; ++level) {
        SCOPED_TRACE(level);
        std::set<Finger> ansiFingers, isoFingers;
        for (const LayoutStroke s : levelKeys(level, KeyboardShape::Ansi)) {
            ansiFingers.insert(physicalKeys[s.key].finger);
            EXPECT_NE(s.key, isoKey);
        }
        // Collects the Shift levels at which this level uses Z's key and those at which it uses
        // the ISO key. Where a level leaves Z's key out, both sets must be empty, so the ISO key
        // cannot slip in alone.
        std::set<KeyLevel> zLevels, isoKeyLevels;
        for (const LayoutStroke s : levelKeys(level, KeyboardShape::Iso)) {
            isoFingers.insert(physicalKeys[s.key].finger);
            if (s.key == z)
                zLevels.insert(s.level);
            if (s.key == isoKey)
                isoKeyLevels.insert(s.level);
        }
        EXPECT_EQ(isoFingers, ansiFingers);
        EXPECT_EQ(isoKeyLevels, zLevels);
    }
    // Pins the levels that ask for the unshifted ISO key. A level that held the stroke twice would
    // be listed twice, so this also checks that it comes once per level.
    std::vector<int> plain;
    for (int level = 1; level <= levelCount; ++level)
        for (const LayoutStroke s : levelKeys(level, KeyboardShape::Iso))
            if (s == LayoutStroke{isoKey, KeyLevel::Plain})
                plain.push_back(level);
    EXPECT_EQ(plain, (std::vector<int>{5, 9, 15, 18}));
}

TEST(LevelKeys, LevelsAskForEachLayoutsCharactersOnItsKeys)
{
    SystemLayouts system;
    struct Case {
        const char* layout;
        KeyboardShape shape;
        int level;
        std::u32string characters;
    };
    // The first two rows show what the shape adds: on ISO, level 5 gains "<" right after "z". The
    // German row for the same level has the same order of keys, with "y" on Z's key, "ö" for ";"
    // and "-" for "/". In French level 1 the key that types "m" on the US layout gives ",".
    const Case cases[] = {
        {"us", KeyboardShape::Ansi, 5, U"fjqazp;/ "},
        {"us", KeyboardShape::Iso, 5, U"fjqaz<p;/ "},
        {"de", KeyboardShape::Iso, 1, U"rfvujm "},
        {"de", KeyboardShape::Iso, 5, U"fjqay<pö- "},
        {"de", KeyboardShape::Iso, 13, U"vmTGBZHNQAY>PÖ_Ü*Ä"},
        // The dead acute where US has "=" types nothing by itself.
        {"de", KeyboardShape::Iso, 10, U"°fj1234567890ß#"},
        {"fr", KeyboardShape::Iso, 1, U"rfvuj, "},
        {"ru", KeyboardShape::Iso, 2, U"аоепинрт "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + std::string(shapeId(c.shape)) + " level " + std::to_string(c.level));
        const auto layout = system.layout(*XkbLayoutName::fromText(c.layout));
        ASSERT_TRUE(layout);
        EXPECT_EQ(utf8(levelCharacters(*layout, c.shape, c.level)), utf8(c.characters));
    }
}

// On the US keyboard the levels are the key sets themselves, "All Keys" included: US QWERTY has
// no AltGr level to add.
TEST(LevelKeys, OnTheUsKeyboardTheLevelsAreTheKeySets)
{
    SystemLayouts system;
    const auto us = system.layout(XkbLayoutName{});
    ASSERT_TRUE(us);
    for (int level = 1; level <= levelCount; ++level) {
        // Levels count from 1 and the rows of levelstring from 0, so level 18 is compared with row
        // 17.
        const std::string expected = levelstring[level - 1];
        EXPECT_EQ(utf8(levelCharacters(*us, KeyboardShape::Ansi, level)), expected) << level;
    }
    // The last level on a German keyboard must also hold characters that need AltGr. They are
    // searched for one by one, so their order within the level is left open.
    const std::u32string allKeysDe = levelCharacters(*system.layout(XkbLayoutName{"de", ""}), KeyboardShape::Iso, levelCount);
    for (const char32_t altGr : {U'@', U'€', U'|', U'{', U'\\'})
        EXPECT_NE(allKeysDe.find(altGr), std::u32string::npos) << utf8(std::u32string(1, altGr));
}

} // namespace
} // namespace kelvoro
