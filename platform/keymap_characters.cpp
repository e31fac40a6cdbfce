#include "platform/keymap_characters.h"

#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <memory>
#include <utility>
#include <vector>

namespace kelvoro {

namespace {
// The accent a dead key stands for, as its legend shows it: the spacing form of the mark.
constexpr std::array<std::pair<xkb_keysym_t, char32_t>, 16> deadKeyAccents{{
    {XKB_KEY_dead_grave, U'`'},          {XKB_KEY_dead_acute, U'\u00b4'},     {XKB_KEY_dead_circumflex, U'^'},
    {XKB_KEY_dead_tilde, U'~'},          {XKB_KEY_dead_macron, U'\u00af'},    {XKB_KEY_dead_breve, U'\u02d8'},
    {XKB_KEY_dead_abovedot, U'\u02d9'},  {XKB_KEY_dead_diaeresis, U'\u00a8'}, {XKB_KEY_dead_abovering, U'\u02da'},
    {XKB_KEY_dead_doubleacute, U'\u02dd'}, {XKB_KEY_dead_caron, U'\u02c7'},   {XKB_KEY_dead_cedilla, U'\u00b8'},
    {XKB_KEY_dead_ogonek, U'\u02db'},    {XKB_KEY_dead_iota, U'\u037a'},      {XKB_KEY_dead_currency, U'\u00a4'},
    {XKB_KEY_dead_belowdot, U'.'},
}};

bool isDeadKey(xkb_keysym_t sym)
{
    return sym >= XKB_KEY_dead_grave && sym <= XKB_KEY_dead_longsolidusoverlay;
}

KeySymbol symbolOf(xkb_keysym_t sym)
{
    if (isDeadKey(sym)) {
        for (const auto& [dead, accent] : deadKeyAccents)
            if (dead == sym)
                return {accent, true};
        return {0, true};
    }
    const char32_t c = xkb_keysym_to_utf32(sym);
    // Control characters and the keypad's or function keys' symbols are not anything to type.
    if (c < 0x20 || (c >= 0x7f && c < 0xa0))
        return {};
    return {c, false};
}

struct StateDeleter {
    void operator()(xkb_state* state) const { xkb_state_unref(state); }
};
struct ComposeStateDeleter {
    void operator()(xkb_compose_state* state) const { xkb_compose_state_unref(state); }
};

using KeySyms = std::array<std::array<xkb_keysym_t, keyLevelCount>, physicalKeyCount>;

// The strokes in the order a composition is looked for: lower levels first, and the ISO key last,
// so that a character keeps a composition that keyboards of both shapes can type.
std::vector<LayoutStroke> strokesInSearchOrder()
{
    std::vector<LayoutStroke> strokes;
    for (KeyLevel level : keyLevels)
        for (int key = 0; key < physicalKeyCount; ++key)
            if (key != isoKey)
                strokes.push_back({key, level});
    for (KeyLevel level : keyLevels)
        strokes.push_back({isoKey, level});
    return strokes;
}

// Feeds every dead key followed by every key's character through the compose table.
void addComposedCharacters(LayoutCharacters& characters, const KeySyms& syms, xkb_compose_table* compose)
{
    const std::unique_ptr<xkb_compose_state, ComposeStateDeleter> state(
        xkb_compose_state_new(compose, XKB_COMPOSE_STATE_NO_FLAGS));
    if (!state)
        return;
    const std::vector<LayoutStroke> strokes = strokesInSearchOrder();
    for (const LayoutStroke dead : strokes) {
        if (!characters.at(dead).dead)
            continue;
        for (const LayoutStroke base : strokes) {
            if (!characters.at(base).typed())
                continue;
            xkb_compose_state_reset(state.get());
            xkb_compose_state_feed(state.get(), syms[dead.key][std::size_t(dead.level)]);
            xkb_compose_state_feed(state.get(), syms[base.key][std::size_t(base.level)]);
            if (xkb_compose_state_get_status(state.get()) != XKB_COMPOSE_COMPOSED)
                continue;
            // One character: what the compose table spells with several is no target.
            const xkb_keysym_t result = xkb_compose_state_get_one_sym(state.get());
            const char32_t c = result == XKB_KEY_NoSymbol ? 0 : xkb_keysym_to_utf32(result);
            if (c < 0x20)
                continue;
            const bool known = std::ranges::any_of(characters.composed, [&](const ComposedCharacter& k) {
                return k.character == c;
            });
            if (!known)
                characters.composed.push_back({c, dead, base});
        }
    }
}

xkb_mod_mask_t maskOf(xkb_keymap* keymap, const char* name)
{
    const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap, name);
    return index == XKB_MOD_INVALID ? 0 : xkb_mod_mask_t(1) << index;
}
} // namespace

LayoutCharacters charactersOfKeymap(xkb_keymap* keymap, uint32_t group, XkbLayoutName name,
                                    const std::function<xkb_compose_table*()>& composeTable)
{
    LayoutCharacters characters{std::move(name), {}, {}};
    KeySyms syms{};
    const std::unique_ptr<xkb_state, StateDeleter> state(xkb_state_new(keymap));
    if (!state)
        return characters;
    const xkb_mod_mask_t shift = maskOf(keymap, XKB_MOD_NAME_SHIFT);
    // xkb-data binds AltGr (ISO_Level3_Shift) to Mod5 on every layout that has a third level.
    const xkb_mod_mask_t altGr = maskOf(keymap, "Mod5");
    std::array<xkb_level_index_t, keyLevelCount> levelOf{};
    for (int key = 0; key < physicalKeyCount; ++key) {
        const std::string name(physicalKeys[key].xkbName);
        const xkb_keycode_t code = xkb_keymap_key_by_name(keymap, name.c_str());
        if (code == XKB_KEYCODE_INVALID)
            continue;
        for (KeyLevel level : keyLevels) {
            const xkb_mod_mask_t mods = (needsShift(level) ? shift : 0) | (needsAltGr(level) ? altGr : 0);
            xkb_state_update_mask(state.get(), mods, 0, 0, 0, 0, group);
            const auto l = static_cast<std::size_t>(level);
            levelOf[l] = xkb_state_key_get_level(state.get(), code, group);
            // With AltGr, a key whose type ignores it falls back to the level without it.
            if (needsAltGr(level) && levelOf[l] == levelOf[l - 2])
                continue;
            syms[key][l] = xkb_state_key_get_one_sym(state.get(), code);
            characters.keys[key][l] = symbolOf(syms[key][l]);
        }
    }
    const bool hasDeadKey = std::ranges::any_of(characters.keys, [](const auto& levels) {
        return std::ranges::any_of(levels, [](const auto& level) { return level.dead; });
    });
    if (hasDeadKey && composeTable)
        if (xkb_compose_table* compose = composeTable())
            addComposedCharacters(characters, syms, compose);
    return characters;
}

xkb_compose_table* newComposeTable(xkb_context* context)
{
    const char* locale = std::setlocale(LC_CTYPE, nullptr);
    for (const char* each : {locale ? locale : "C", "en_US.UTF-8"})
        if (xkb_compose_table* table = xkb_compose_table_new_from_locale(context, each, XKB_COMPOSE_COMPILE_NO_FLAGS))
            return table;
    return nullptr;
}

} // namespace kelvoro
