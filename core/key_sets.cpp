#include "core/key_sets.h"

#include "core/layout_levels.h"

#include <string>

namespace kelvoro {

// From the index fingers of the home position outwards, then digits, capitals and symbols.
const char* const levelstring[levelCount] = {
    "rfvujm ",
    "fjtgbyhn ",
    "fjedcik, ",
    "fjwsxol. ",
    "fjqazp;/ ",
    "rfvtgbyhnujm ",
    "edcrfvujmik, ",
    "fjwsxedcik,ol. ",
    "fjqazwsxol.p;/[]' ",
    "~fj1234567890-=\\",
    "RFVTGBYHNUJMru",
    "fjFJEDCWSXIK<OL>",
    "vmTGBYHNQAZP:?{}\"",
    "~!@#$%^&*()_+|,./",
    "abcdefghijklmnopqrstuvwxyz",
    "fghjkl;ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "`1234567890-=\\~!@#$%^&*()_+|[]'/?\"}{",
    "`1234567890-=\\~!@#$%^&*()_+|[]'/?\"}{ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
};

namespace {
using LayoutKeySets = std::array<KeySet, levelCount>;

LayoutKeySets expandAll(LayoutId layout)
{
    LayoutKeySets sets;
    for (int level = 1; level <= levelCount; ++level) {
        const std::u32string characters = levelCharacters(layout, level);
        sets[level - 1] = expandKeySet(std::string(characters.begin(), characters.end()).c_str());
    }
    return sets;
}
} // namespace

const KeySet& keySetOf(LayoutId layout, int level)
{
    static const std::array<LayoutKeySets, keyboardLayouts.size()> sets = [] {
        std::array<LayoutKeySets, keyboardLayouts.size()> all;
        for (const KeyboardLayout& each : keyboardLayouts)
            all[static_cast<std::size_t>(each.id)] = expandAll(each.id);
        return all;
    }();
    return sets[static_cast<std::size_t>(layout)][level - 1];
}

} // namespace kelvoro
