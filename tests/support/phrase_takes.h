// Plays a script of phrases into a private server, as a game would (each phrase, then a pause),
// records the null sink's monitor meanwhile, and measures every phrase as the player hears it.
#pragma once

#include "core/phrase.h"
#include "platform/tone_output.h"
#include "tests/support/private_pulse.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kelvoro::testing {

struct ScriptStep {
    Phrase phrase;
    int pauseAfterMs;  // the game's own wait before the next phrase
};

struct PhraseTake {
    double expectedMs;      // the phrase's written length
    double callMs;          // how long the call blocked
    double onsetMs;         // from the call to the first sample at the sink, by when it was recorded
    double earliestOnsetMs; // the least it can have been (see MonitorRecording::playedBy)
    double soundedMs;       // from the first to the last loud sample
    double longestGapMs;    // the longest silence between them
    double gapAtMs;         // where it starts, from the first loud sample
    double silenceAfterMs;  // to the next phrase's first sample; 0 after the last
    double pausedMs;        // from the call's return to the next call, what that silence should be
};

struct ScriptTake {
    std::vector<PhraseTake> phrases;  // empty when the recording could not be told apart
    std::string failure;              // what went wrong then
};

// A game's sounds in order: the countdown with its second between beeps, right keys typed at a
// brisk pace, a wrong key, and the fanfare of a new level.
std::vector<ScriptStep> gameScript();

ScriptTake playScript(const PrivatePulseServer& server, ToneOutput& output, std::span<const ScriptStep> script);

// What in a take's phrase misses the bounds a player may notice, or empty when nothing does.
std::string whatIsOff(const ScriptTake& take, size_t phrase);

// One line per phrase: length, onset, call, gap and silence.
std::string describe(const ScriptTake& take);

} // namespace kelvoro::testing
