/*
 * Works out how a character is typed on the keyboard in force, where its first key lies and which
 * stored picture suits the keyboard. The functions read constant LayoutCharacters through a
 * LayoutInForce, whose characters pointer must not be null. handWrittenLayout supplies such
 * keyboards from tables built once, so a caller may change the shape of its copy without touching
 * them.
 */
#include "core/layout_in_force.h"

#include "core/layout_detection.h"

#include <array>

namespace kelvoro {

std::optional<TargetKeys> targetKeysOf(const LayoutInForce& layout, char32_t character)
{
    // A direct stroke wins; a dead-key sequence is looked for only when no single stroke types the
    // character.
    if (const std::optional<LayoutStroke> stroke = layout.characters->strokeOf(character, layout.shape))
        return TargetKeys{*stroke, std::nullopt};
    if (const std::optional<ComposedCharacter> composed = layout.characters->composedStrokesOf(character, layout.shape))
        return TargetKeys{composed->base, composed->deadKey};
    return std::nullopt;
}

std::optional<QPoint> keySpriteCorner(const LayoutInForce& layout, char32_t character)
{
    const std::optional<TargetKeys> keys = targetKeysOf(layout, character);
    if (!keys)
        return std::nullopt;
    // For a composed character first() is the dead key, so the sprite falls there; a key with no
    // place on this shape gives nothing.
    const std::optional<KeyPlace> place = shapeGeometry(layout.shape).keyPlaces[keys->first().key];
    return place ? std::optional<QPoint>(spriteCorner(*place)) : std::nullopt;
}

namespace {
// The stored pictures carry the plain and Shift legends of their hand-written table on the ANSI
// keys (the space bar has none); a desktop's own keymap called "us" may type others.
bool sameLegendsAs(const LayoutCharacters& layout, LayoutId known)
{
    const LayoutCharacters& table = *handWrittenLayout(known).characters;
    for (int key = 0; key < physicalKeyCount; ++key)
        if (key != spaceBarKey && shapeHasKey(KeyboardShape::Ansi, key))
            for (KeyLevel level : {KeyLevel::Plain, KeyLevel::Shift})
                if (!(layout.at(key, level) == table.at(key, level)))
                    return false;
    return true;
}
} // namespace

std::optional<std::string_view> storedKeyboardPicture(const LayoutInForce& layout)
{
    if (layout.shape != KeyboardShape::Ansi)
        return std::nullopt;
    for (const KeyboardLayout& known : keyboardLayouts)
        if (xkbNameOf(known.id) == layout.name() && sameLegendsAs(*layout.characters, known.id))
            return known.background;
    return std::nullopt;
}

std::optional<bool> altGrLamp(const LayoutInForce& layout, bool lit)
{
    // One key of the shape that types something with AltGr is enough, and `lit` is then handed
    // back unchanged. Tables from charactersFromTable fill only the plain and Shift levels.
    for (int key = 0; key < physicalKeyCount; ++key)
        if (shapeHasKey(layout.shape, key)
            && (layout.characters->at(key, KeyLevel::AltGr).typed() || layout.characters->at(key, KeyLevel::ShiftAltGr).typed()))
            return lit;
    return std::nullopt;
}

std::string_view baseKeyboardPicture(const LayoutInForce& layout)
{
    return storedKeyboardPicture(layout).value_or(keyboardLayout(defaultLayout).background);
}

namespace {
std::shared_ptr<const LayoutCharacters> charactersFromTable(LayoutId id)
{
    auto characters = std::make_shared<LayoutCharacters>();
    characters->name = xkbNameOf(id);
    // The table numbers its keys in its own way, so physicalKeyOf translates each; index 0 is the
    // plain level and 1 is Shift.
    for (int key = 0; key < numberedKeyCount; ++key)
        for (bool shifted : {false, true})
            if (const std::optional<char32_t> c = characterAt(id, {key, shifted}))
                characters->keys[physicalKeyOf(key)][shifted ? 1 : 0] = KeySymbol{*c, false};
    return characters;
}
} // namespace

LayoutInForce handWrittenLayout(LayoutId layout)
{
    // Built on the first call and indexed by id, whatever the order of keyboardLayouts. Calls with
    // the same id share one pointer, which lets sameAs skip comparing the characters.
    static const std::array<std::shared_ptr<const LayoutCharacters>, keyboardLayouts.size()> tables = [] {
        std::array<std::shared_ptr<const LayoutCharacters>, keyboardLayouts.size()> all;
        for (const KeyboardLayout& each : keyboardLayouts)
            all[static_cast<std::size_t>(each.id)] = charactersFromTable(each.id);
        return all;
    }();
    return {tables[static_cast<std::size_t>(layout)], KeyboardShape::Ansi};
}

} // namespace kelvoro
