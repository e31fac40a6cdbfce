// The keyboard picture tinted by how often each key was missed, and the legend that reads it.
#pragma once

#include "core/history_statistics.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>
#include <optional>
#include <vector>

namespace kelvoro {

// At this error rate and above a key is as red as it gets.
inline constexpr double worstTintedRate = 0.25;

// Green for no errors, through yellow at a tenth, to red at worstTintedRate and above.
QColor errorTint(double rate);

struct KeyErrors {
    QRect area; // the key cap on the picture
    int64_t right = 0;
    int64_t wrong = 0;
};

// Adds up the characters that share a key (a letter and its capital). `areaOf` gives a
// character's key cap, or nothing for a character with no key on the picture.
std::vector<KeyErrors> errorsByKey(const std::vector<CharacterErrors>& errors,
                                   const std::function<std::optional<QRect>(int code)>& areaOf);

// The picture with a translucent tint over every key that was a target; the others stay as they are.
QImage tintedKeyboard(const QImage& keyboard, const std::vector<KeyErrors>& keys);

// A colour bar from 0 % to worstTintedRate with its labels.
QImage errorLegend(int width);

} // namespace kelvoro
