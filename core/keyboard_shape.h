// The two shapes of keyboard the picture knows. ISO has one key more than ANSI, between the left
// Shift and the key where US has Z, and a tall Enter; where each key lies is the geometry's.
#pragma once

#include "core/physical_keys.h"

#include <optional>
#include <string_view>

namespace kelvoro {

enum class KeyboardShape { Ansi, Iso };

inline constexpr bool shapeHasKey(KeyboardShape shape, int key)
{
    return key >= 0 && key < physicalKeyCount && (shape == KeyboardShape::Iso || key != isoKey);
}

// How a shape is named wherever it is stored (the remembered choice, the history).
inline constexpr std::string_view shapeId(KeyboardShape shape)
{
    return shape == KeyboardShape::Iso ? "iso" : "ansi";
}

// How the player sees a shape named, the same in every language.
inline constexpr std::string_view shapeName(KeyboardShape shape)
{
    return shape == KeyboardShape::Iso ? "ISO" : "ANSI";
}

inline constexpr std::optional<KeyboardShape> shapeById(std::string_view id)
{
    if (id == "ansi")
        return KeyboardShape::Ansi;
    if (id == "iso")
        return KeyboardShape::Iso;
    return std::nullopt;
}

} // namespace kelvoro
