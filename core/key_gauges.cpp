/*
 * Builds the confidence gauges drawn on the key caps and decides when they belong there. Drawing
 * and hiding both go through dueKeyGauges, so they agree on the condition and on the caps
 * concerned. The character codes are walked once and gathered by key place, then each place
 * becomes one gauge.
 */
#include "core/key_gauges.h"

#include "core/game_state.h"
#include "core/layout_in_force.h"

#include <algorithm>

namespace kelvoro {

ShowKeyGauges keyGauges(const AdaptivePractice& practice, const LayoutInForce& layout, int periodMs)
{
    // Shift twins share a key, and a key shows its weakest character in play: the one the
    // player still has to learn there.
    struct KeyLook {
        KeyPlace place;
        bool inPlay = false;
        bool measured = true;
        double lowest = 0;
    };
    std::vector<KeyLook> looks;
    for (int code = historyFirstCode; code < historyFirstCode + historyCodeCount; ++code) {
        const std::optional<TargetKeys> keys = targetKeysOf(layout, char32_t(code));
        const std::optional<KeyPlace> place = keys ? shapeGeometry(layout.shape).keyPlaces[keys->first().key] : std::nullopt;
        if (!place)
            continue; // the layout puts this character on no key
        auto look = std::find_if(looks.begin(), looks.end(), [&](const KeyLook& l) { return l.place == *place; });
        // The entry is made before the check for being in play, so a key whose characters are all
        // still to come gets a gauge too, a dimmed one.
        if (look == looks.end())
            look = looks.insert(looks.end(), KeyLook{*place});
        if (!practice.isInPlay(code))
            continue;
        const KeySkill& skill = practice.skill(code);
        const double confidence = skill.confidence(periodMs);
        // The first character in play replaces the initial 0, which would otherwise win every
        // minimum. With 0.9 for one character and 0.4 for its shift twin, the key shows 0.4.
        look->lowest = look->inPlay ? std::min(look->lowest, confidence) : confidence;
        // One unmeasured character in play leaves the whole key without a figure, even if its twin
        // has one.
        look->measured = look->measured && skill.isMeasured();
        look->inPlay = true;
    }
    ShowKeyGauges gauges;
    for (const KeyLook& look : looks)
        gauges.keys.push_back({wholeKeyCapAt(look.place),
                               look.inPlay && look.measured ? std::optional(look.lowest) : std::nullopt, !look.inPlay});
    return gauges;
}

std::optional<ShowKeyGauges> dueKeyGauges(const GameState& state)
{
    const Play& play = state.play;
    if (state.settings.keySource != KeySource::Adaptive || play.running || play.titlePending
        || play.awaitingName
        || play.keyReceiver != KeyReceiver::Game)
        return std::nullopt;
    const auto practice = state.adaptive.practices.find(play.layout.name());
    // A layout whose practice is not in the map has no gauges, which is different from gauges with
    // every key dimmed.
    if (practice == state.adaptive.practices.end())
        return std::nullopt;
    return keyGauges(practice->second, play.layout, state.settings.chosenPeriod);
}

void showKeyGaugesWhenDue(const GameState& state, std::vector<Effect>& effects)
{
    if (std::optional<ShowKeyGauges> gauges = dueKeyGauges(state))
        effects.push_back(std::move(*gauges));
}

// Works out the gauges again just to learn their caps. Call it before changing the state, for
// instance before setting running: once dueKeyGauges returns nothing, no cap is restored.
void hideKeyGauges(const GameState& state, std::vector<Effect>& effects)
{
    if (const std::optional<ShowKeyGauges> gauges = dueKeyGauges(state))
        for (const KeyGauge& key : gauges->keys)
            effects.push_back(RestoreBackground{key.cap});
}

} // namespace kelvoro
