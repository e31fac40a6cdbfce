// What a rule asks the screen, the speaker, the clock and the files to do, in the order the player
// is to see and hear it. A rule changes the game state and returns an Outcome; the screens layer
// performs its effects one after another inside the same event, so a phrase or a wait blocks
// exactly where the rule put it. Every effect carries the values it needs: performing one never
// reads the game state.
#pragma once

#include "core/adaptive_practice.h"
#include "core/finished_game.h"
#include "core/high_score_table.h"
#include "core/keyboard_layouts.h"
#include "core/layout_choice.h"
#include "core/layout_in_force.h"
#include "core/phrase.h"
#include "core/record_image.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace kelvoro {

struct GameState;
struct Outcome;

// A colour of the game's drawing, 0..255 a channel.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

enum class KeySprite { Right, Wrong };

// Puts the keyboard picture back over an area.
struct RestoreBackground {
    QRect area;
};
// The right or wrong sprite over a key, its top-left corner at `corner`.
struct ShowKeySprite {
    KeySprite sprite;
    QPoint corner;
};
// The ear turned down: a wrong keystroke was heard.
struct ShowEarDown {};
// A number on its black field, ending at `anchor`: the score, the level or the best score.
struct ShowFigure {
    QPoint anchor;
    int32_t value;
};
struct ShowAccuracy {
    int16_t percent;
};
// The time-out bar for the gauge as it stood before the tick took a step.
struct ShowTimeoutBar {
    int16_t gauge;
};
// The target character in the preview box; the space is shown as a well in `wellColour`.
struct ShowPreview {
    char32_t character;
    Rgb colour;
    Rgb wellColour;
};
// The target sprite with its character over a key.
struct ShowTarget {
    QPoint corner;
    char32_t character;
    Rgb colour;
};
// The two Shift keys, lit while the target needs Shift.
struct ShowShiftKeys {
    bool lit;
    KeyboardShape shape = KeyboardShape::Ansi; // where the two Shift keys lie
    // Whether AltGr lights, on a keyboard that has AltGr characters at all; the US keyboards have
    // none and show no AltGr key.
    std::optional<bool> altGrLit{};
};
// A filled rectangle.
struct FillArea {
    QRect area;
    Rgb colour;
};
// The whole game screen again: the keyboard, the time-out bar at `gauge`, the buttons.
struct ShowGameScreen {
    int16_t gauge;
    bool running;
    bool paused;
};
// The whole keyboard picture, as the game's background.
struct ShowKeyboard {};
// The keys carry this layout's legends from now on.
struct ShowLayout {
    LayoutInForce layout;
};
// One key of the picture as adaptive practice shows it between games: the gauge of its least
// confident character in play (nothing while one of them has not been measured yet), or dimmed
// while none of its characters is in play yet.
struct KeyGauge {
    QRect cap;                          // the key cap on the picture
    std::optional<double> confidence;   // 1 is fast enough
    bool toCome = false;
};
// The keys' gauges drawn anew over their caps.
struct ShowKeyGauges {
    std::vector<KeyGauge> keys;
};
// The countdown panel with its three red lamps and its call to the player.
struct ShowCountdownPanel {};
// Countdown lamp 0..2 turns green.
struct LightLamp {
    int lamp;
};
// The own key set entry's call to the player.
struct ShowOwnKeySetPrompt {};
// Character `index` typed into the entry as its character number `position`.
struct ShowOwnKey {
    int position;
    char32_t character;
};
// ABORT as pressed or not.
struct ShowAbortButton {
    bool pressed;
};
// GO and PAUSE as pressed or not.
struct ShowButtons {
    bool running;
    bool paused;
};
inline constexpr int bonusLineLength = 33;
// The bonus panel: its line of characters, the marker under the first, the call and the clock.
struct ShowBonusLine {
    std::array<char32_t, bonusLineLength> characters;
};
// The character at `position` typed: it goes black and the marker moves on.
struct ShowBonusProgress {
    int position;
    char32_t character;
};
// The bonus clock's whole seconds.
struct ShowBonusClock {
    int seconds;
};
// Blocks for `ms` without handling events: keys typed meanwhile wait their turn.
struct Wait {
    int16_t ms;
};
// Gets the sound output ready before the first phrase of a game, behind the countdown's first lamp.
struct PrepareSound {};
struct Beep {};
// Ends the program: the window goes at once, the event loop once the event is done.
struct Quit {};
// Sounds a phrase; returns when it has sounded.
struct PlayPhrase {
    Phrase phrase;
};
struct StartTimer {
    uint16_t id;
    int16_t periodMs;
};
struct StopTimer {
    uint16_t id;
};
// A message box with one OK button. It runs its own event loop, in which the timers go on, so it
// ends its list: the rest of the event is its outcome's continuation.
struct ShowMessage {
    QString text;
    QString caption;
};
// The speed dialog, showing `shown`. It runs its own event loop, so it ends its list; the rest
// of the event is `answered`, given the text typed, or nothing for Cancel.
struct AskSpeed {
    QString caption;
    QString shown;
    std::function<Outcome(GameState& state, const std::optional<QString>& answer)> answered;
};
// A check mark of the menu on or off.
struct MarkMenuItem {
    uint16_t command;
    bool on;
};
// The layout chosen, remembered for the next run.
struct RememberLayout {
    LayoutChoice choice;
};
// The key the player pinned as the focus of adaptive games, or none, remembered for the next run.
struct RememberPinnedKey {
    std::optional<int> code;
};
// The player's language put in force: the menus and the boxes come in it from now on.
struct UseLanguage {
    QString language;
};
// The whole screen drawn again from the state once the event is done.
struct RequestRepaint {};
// Hands a finished game to the history of games.
struct KeepFinishedGame {
    std::shared_ptr<const FinishedGame> game;
};

// The game-over panel over the game screen, its motto and headline, and the call to press a key
// when no name is to be typed.
struct ShowGameOver {
    bool pressAnyKey;
};
// The accuracy the game ended with, over the game-over panel.
struct ShowFinalAccuracy {
    int16_t percent;
};
// The high-score list with its call to press a key.
struct ShowHighScoreList {
    std::array<int32_t, placeCount> scores;
    std::array<std::array<char, nameSize>, placeCount> holders;
};
// "New High Score" and the request for the name; `lit` is the notice's bright phase of the blink.
struct ShowNameRequest {};
struct ShowNewScoreNotice {
    bool lit;
};
// The name's cursor block under the cell centred at `cell.x()` with its top at `cell.y()`, lit or
// dark; the blink draws it one pixel taller than a keystroke does.
struct ShowNameCursor {
    QPoint cell;
    bool lit;
    int height;
};
// A character of a name in its cell, or the cell blanked (`character` 0).
struct ShowNameCharacter {
    QPoint cell;
    char32_t character;
};
// The name confirmed: the request gives way to the call to press a key.
struct ShowNameConfirmed {};
// What the record file holds at this moment, as `answered` receives it. The start-up's read.
enum class RecordFileStatus { Read, Missing, Unreadable };
struct ReadRecord {
    std::function<Outcome(GameState& state, RecordFileStatus status, const std::optional<RecordImage>& image)> answered;
};
// The record file rewritten from the table it holds at the moment of writing: `decide` is given
// that table's image (nothing when there is none or it cannot be read) and returns the table to
// write, or nothing to leave the file as it is. `written` is told whether that succeeded; its
// outcome is performed before the rule's own continuation, which the rule always sets.
struct UpdateRecord {
    std::function<std::optional<HighScoreTable>(GameState& state, const std::optional<RecordImage>& found)> decide;
    std::function<Outcome(GameState& state, bool written)> written;
};

// Reads what the history of games on `layout` teaches adaptive practice. It may take a while with
// a long history, so it ends its list; the rest of the event is `read`, given what was read.
struct ReadPractice {
    LayoutInForce layout;
    std::function<Outcome(GameState& state, PracticeHistory read)> read;
};

using Effect = std::variant<RestoreBackground, ShowKeySprite, ShowEarDown, ShowFigure, ShowAccuracy, ShowTimeoutBar,
                            ShowPreview, ShowTarget, ShowShiftKeys, FillArea, ShowGameScreen, ShowKeyboard, ShowLayout, ShowKeyGauges,
                            ShowCountdownPanel, LightLamp, ShowOwnKeySetPrompt, ShowOwnKey, ShowAbortButton, ShowButtons, ShowBonusLine,
                            ShowBonusProgress, ShowBonusClock, Wait, PrepareSound, Beep, Quit, PlayPhrase, StartTimer,
                            StopTimer, ShowMessage, AskSpeed, MarkMenuItem, RememberLayout, RememberPinnedKey, UseLanguage, RequestRepaint,
                            KeepFinishedGame, ShowGameOver, ShowFinalAccuracy, ShowHighScoreList, ShowNameRequest,
                            ShowNewScoreNotice, ShowNameCursor, ShowNameCharacter, ShowNameConfirmed, ReadRecord,
                            UpdateRecord, ReadPractice>;

// The rest of an event after an effect that blocks or reaches a file, taking the clock as it reads
// when that effect is done.
using Continuation = std::function<Outcome(GameState& state, uint32_t nowMs)>;

struct Outcome {
    std::vector<Effect> effects;
    Continuation then; // empty: the event is done
};

// `second`'s effects after `first`'s, which must have no continuation.
void append(Outcome& first, Outcome second);

// `first`, then `rest`: at once when nothing in `first` waits for the player or reaches a file (its
// effects change no state, so the rest may be decided now), else after `first`'s own continuation.
Outcome andThen(GameState& state, uint32_t nowMs, Outcome first, Continuation rest);

} // namespace kelvoro
