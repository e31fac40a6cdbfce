// Everything the game remembers, grouped by what it describes, in one object: GameState.
// Start-up creates one and hands it to the game window; every test creates its own, so nothing
// leaks from one test to the next. A freshly made GameState is the state before the first game.
#pragma once

#include "core/adaptive_draw.h"
#include "core/adaptive_practice.h"
#include "core/command_ids.h"
#include "core/deck.h"
#include "core/game_recorder.h"
#include "core/high_score_table.h"
#include "core/layout_choice.h"
#include "core/layout_in_force.h"
#include "core/random.h"
#include "core/record_image.h"
#include "core/table_merge.h"
#include "core/tunes.h"

#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <optional>

namespace kelvoro {

// Who receives a typed character.
enum class KeyReceiver { Game, OwnKeySetEntry, BonusRound, HighScoreList };

// Where a game's targets come from.
enum class KeySource { PredefinedSets, OwnSet, Adaptive };

// What the player chose from the menu; it outlives every game.
struct Settings {
    bool soundOn = true;
    int16_t targetPeriod = 1000;     // ms between two targets; a game may lower it level by level
    int16_t chosenPeriod = 1000;     // the speed the Speed menu shows, or the delay last typed in
                                     // User Define: every game starts at it, however the last one ended
    uint16_t checkedSpeedItem = cmModerate;
    uint16_t checkedLevelItem = cmLevel1;
    int16_t startLevel = 1;          // 1..18, the level the next game starts at
    KeySource keySource = KeySource::PredefinedSets;
    LayoutChoice layoutChoice;       // the next game's keyboard; remembered between runs
    uint16_t checkedLayoutItem = cmFollowDesktop; // 0 while the layout chosen has no item of its own
    uint16_t checkedShapeItem = cmShapeAnsi;
    std::optional<int> pinnedKey;    // the code the player made the focus of adaptive games; remembered
    // A language chosen during a game waits for the next GO, so that one game never mixes two.
    std::optional<QString> languageAtNextGo;
};

// The game in progress, or the last one.
struct Play {
    KeyReceiver keyReceiver = KeyReceiver::Game;
    bool running = false;       // a game is running or paused; GO shows pressed
    bool paused = false;        // PAUSE shows pressed
    bool over = true;           // before the first game and after the gauge ran out; ABORT does not set it
    bool aborted = false;
    bool inBonusRound = false;  // ABORT and PAUSE are ignored meanwhile
    bool titlePending = true;   // the title screen has not been shown yet
    bool typedRight = false;    // set by a right keystroke and cleared before its judging returns

    int16_t level = 0;          // no upper bound
    // Characters; before the first target and keystroke of a run they name the space bar, whose
    // place the first tick and the first keystroke restore. 0: none.
    char32_t target = U' ';      // the current target
    char32_t shownTarget = U' '; // the target whose sprite the next tick erases
    bool targetOpen = false;     // the current target may still be typed right
    char32_t lastTyped = U' ';   // the last judged keystroke with a key; its sprite is erased next
    int16_t timeGauge = 0;      // 6 at the start of a game; the game is over when it falls below 0
    int16_t colourPhase = 0;    // 1..3, the target character's colour cycle

    int32_t score = 0;          // may be negative
    int32_t shownScore = 0;     // where the next count-up of the score display starts
    int16_t rightCount = 0;     // right keystrokes in the current level
    int16_t wrongCount = 0;     // wrong keystrokes in the current level
    int16_t accuracy = 0;       // of the current level, 0..100
    bool awaitingName = false;  // the finished game's score awaits its holder's name

    int16_t bonusClock = 0;     // tenths of a second left in the bonus round
    int16_t bonusPosition = 0;  // characters of the bonus line typed right, 0..33

    // The keyboard of this game and of the picture: a layout's characters on a shape.
    LayoutInForce layout = handWrittenLayout(defaultLayout);
};

// The name being typed into the high-score table.
struct NameEntry {
    int16_t place = 0;      // 0..9
    int16_t length = 0;     // characters typed, 0..10
    int16_t cursorX = 0;    // centre x of the cursor cell
    int16_t cursorTop = 0;  // top y of the cursor cell
    int16_t blinks = 0;     // how often the cursor has blinked
    std::optional<TableEntry> inFile; // the new score as the record file last received it
};

// The characters typed for the player's own key set. They reach the deck only when the entry
// closes with at least one, so the deck a game draws from is never half-typed.
inline constexpr int ownKeySetCapacity = 95; // the entry closes at its last character
struct OwnKeySetEntry {
    char32_t keys[ownKeySetCapacity] = {};
    int16_t count = 0;
};

// Adaptive play: what each layout's history taught, read once when first needed, and the chances
// of the game in progress when it plays adaptively.
struct AdaptivePlay {
    std::map<XkbLayoutName, AdaptivePractice> practices; // by layout; a layout is there once read
    std::optional<AdaptiveDraw> draw;
    KeySource sourceBefore = KeySource::PredefinedSets; // what the game running when Adaptive was chosen follows
};

struct GameState {
    Settings settings;
    Play play;
    Deck deck;
    OwnKeySetEntry ownKeySet;
    HighScoreTable table;
    std::optional<RecordImage> recordAsRead; // the record file when the start read it; nothing: there was none
    NameEntry nameEntry;
    Melody melody;
    Random random;
    GameRecorder recording; // the game in progress as the history of games will keep it
    AdaptivePlay adaptive;
    LayoutSource layouts = handWrittenLayoutFor; // what a keyboard choice stands for
};

// The deck a new game starts with: the starting level's key set, a fresh pass over the player's
// own set, or the keys adaptive practice has in play, with the chances their targets are drawn by.
void fillDeckForGameStart(GameState& state);

// Draws the next target into play.target. Returns false, touching nothing, when the pass is
// empty (a player's own set with no characters).
bool drawNextTarget(GameState& state);

} // namespace kelvoro
