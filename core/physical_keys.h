// The keys of the typing block, by the names XKB gives them, with the row and finger of each.
// Layouts say what a key types, shapes say where it lies; both name the key the same way.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kelvoro {

enum class Finger { LeftLittle, LeftRing, LeftMiddle, LeftIndex, Thumb, RightIndex, RightMiddle, RightRing, RightLittle };

// Rows from the top: the number row, the top letter row, the home row, the bottom row, the space bar.
enum class KeyRowId { Number, Top, Home, Bottom, Space };

struct PhysicalKey {
    std::string_view xkbName;
    KeyRowId row;
    Finger finger; // the touch typist's finger for it
};

namespace physical_key_table {
using enum Finger;
using enum KeyRowId;
inline constexpr std::array<PhysicalKey, 49> keys{{
    {"TLDE", Number, LeftLittle}, {"AE01", Number, LeftLittle}, {"AE02", Number, LeftRing},
    {"AE03", Number, LeftMiddle}, {"AE04", Number, LeftIndex}, {"AE05", Number, LeftIndex},
    {"AE06", Number, RightIndex}, {"AE07", Number, RightIndex}, {"AE08", Number, RightMiddle},
    {"AE09", Number, RightRing}, {"AE10", Number, RightLittle}, {"AE11", Number, RightLittle},
    {"AE12", Number, RightLittle}, {"BKSL", Number, RightLittle},
    {"AD01", Top, LeftLittle}, {"AD02", Top, LeftRing}, {"AD03", Top, LeftMiddle}, {"AD04", Top, LeftIndex},
    {"AD05", Top, LeftIndex}, {"AD06", Top, RightIndex}, {"AD07", Top, RightIndex}, {"AD08", Top, RightMiddle},
    {"AD09", Top, RightRing}, {"AD10", Top, RightLittle}, {"AD11", Top, RightLittle}, {"AD12", Top, RightLittle},
    {"AC01", Home, LeftLittle}, {"AC02", Home, LeftRing}, {"AC03", Home, LeftMiddle}, {"AC04", Home, LeftIndex},
    {"AC05", Home, LeftIndex}, {"AC06", Home, RightIndex}, {"AC07", Home, RightIndex}, {"AC08", Home, RightMiddle},
    {"AC09", Home, RightRing}, {"AC10", Home, RightLittle}, {"AC11", Home, RightLittle},
    {"LSGT", Bottom, LeftLittle},
    {"AB01", Bottom, LeftLittle}, {"AB02", Bottom, LeftRing}, {"AB03", Bottom, LeftMiddle}, {"AB04", Bottom, LeftIndex},
    {"AB05", Bottom, LeftIndex}, {"AB06", Bottom, RightIndex}, {"AB07", Bottom, RightIndex},
    {"AB08", Bottom, RightMiddle}, {"AB09", Bottom, RightRing}, {"AB10", Bottom, RightLittle},
    {"SPCE", Space, Thumb},
}};
} // namespace physical_key_table

// A key is its index in this table. BKSL is listed with the number row because the US picture
// draws it there; on an ISO keyboard it sits beside the Enter key, which the shapes say.
inline constexpr const std::array<PhysicalKey, 49>& physicalKeys = physical_key_table::keys;
inline constexpr int physicalKeyCount = int(physical_key_table::keys.size());

inline constexpr std::optional<int> physicalKeyIndex(std::string_view xkbName)
{
    for (int key = 0; key < physicalKeyCount; ++key)
        if (physicalKeys[key].xkbName == xkbName)
            return key;
    return std::nullopt;
}

// The index of a name known to be in the table; a misspelt name fails to compile where it is constant.
inline constexpr int physicalKey(std::string_view xkbName)
{
    const std::optional<int> key = physicalKeyIndex(xkbName);
    return key ? *key : throw "not a key of the typing block";
}

inline constexpr int isoKey = physicalKey("LSGT");
inline constexpr int spaceBarKey = physicalKey("SPCE");

} // namespace kelvoro
