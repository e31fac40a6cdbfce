// The rules against the core alone: no window, no picture, no Qt Gui. Each row gives the game as
// it stands, what the player or the clock did, and the transcript of the effects the rule
// returns, in the order the player sees and hears them; a box, the speed dialog or the record
// file's read or write is followed by what came of it, and a continuation that does something
// comes after "then".
#include "core/adaptive_play.h"
#include "core/bonus_round.h"
#include "core/buttons.h"
#include "core/command_ids.h"
#include "core/commands.h"
#include "core/deck.h"
#include "core/game_start.h"
#include "core/game_start_up.h"
#include "core/game_state.h"
#include "core/game_timers.h"
#include "core/geometry.h"
#include "core/high_scores.h"
#include "core/judging.h"
#include "core/key_sets.h"
#include "core/key_map.h"
#include "core/layout_choice.h"
#include "core/layout_detection.h"
#include "core/level_keys.h"
#include "core/level_change.h"
#include "core/menu_command.h"
#include "core/own_key_set.h"
#include "core/player_input.h"
#include "core/player_name.h"
#include "core/record_keeping.h"
#include "core/record_image.h"
#include "core/table_merge.h"
#include "core/target_tick.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <string>
#include <type_traits>
#include <vector>

namespace kelvoro {
namespace {

// Calls the rules on plain GameState values and compares the effects they return, turned into text
// by describe. transcript walks an Outcome in order, answers effects that ask for something with
// prepared answers, and then resumes the continuation. Table tests go through expectRows, which
// compares the state's summary too; tests of a longer course keep one state and take a transcript
// per step. A rule changes the state when called and again when resumed, so the state is checked
// after its transcript. This fixed clock reading lets tests of durations count back from it.
constexpr uint32_t nowMs = 500'000;

// Covers printable ASCII, 32 to 126. Other codes, such as a 0 for nothing typed, read as "no key",
// so control codes do not end up in the expected strings.
std::string quoted(char32_t character)
{
    return character >= 32 && character <= 126 ? std::string("'") + char(character) + "'" : std::string("no key");
}

// The character whose sprite has this corner on US QWERTY, the unshifted one of shift twins.
std::string keyAt(QPoint corner)
{
    const LayoutInForce us = handWrittenLayout(LayoutId::UsQwerty);
    // The levels are the outer loop so that the unshifted characters are all tried before a
    // shifted one. The corner shared by j and J is therefore found as 'j', which is why a target
    // 'J' is expected "on 'j'".
    for (KeyLevel level : {KeyLevel::Plain, KeyLevel::Shift})
        for (char32_t c = 32; c <= 126; ++c)
            if (const std::optional<TargetKeys> keys = targetKeysOf(us, c);
                keys && keys->last.level == level && keySpriteCorner(us, c) == corner)
                return quoted(c);
    // A corner that belongs to no key is printed as coordinates, so a misplaced sprite shows up in
    // the failure message instead of being dropped.
    return "(" + std::to_string(corner.x()) + "," + std::to_string(corner.y()) + ")";
}

// The key, by its unshifted character on US QWERTY, whose whole cap is `cap`.
std::string keyWithCap(const QRect& cap)
{
    const LayoutInForce us = handWrittenLayout(LayoutId::UsQwerty);
    // Compares the whole rectangle and not just a corner, as the caps differ in size. Only
    // unshifted characters are tried, since both characters of a key share one cap. The key's
    // place is read without a check, so a key typed plainly on this layout must have one on the
    // ANSI shape.
    for (char32_t c = 32; c <= 126; ++c)
        if (const std::optional<TargetKeys> keys = targetKeysOf(us, c);
            keys && keys->last.level == KeyLevel::Plain
            && wholeKeyCapAt(*shapeGeometry(KeyboardShape::Ansi).keyPlaces[keys->last.key]) == cap)
            return quoted(c);
    return "(" + std::to_string(cap.x()) + "," + std::to_string(cap.y()) + ")";
}

// A layout as the transcripts name it: the four first layouts by their short ids.
std::string layoutName(const XkbLayoutName& name)
{
    // A layout outside this list is written with its full name text, so transcripts stay readable
    // for it too.
    for (const KeyboardLayout& known : keyboardLayouts)
        if (xkbNameOf(known.id) == name)
            return std::string(known.shortId);
    return name.text();
}

std::string colourName(Rgb colour)
{
    // These are the three colours the targets cycle through: phase 1 gives yellow, phase 2 cyan
    // and phase 3 green, as the tick rows show. Another colour is spelled out in numbers and so
    // cannot match by accident.
    if (colour == Rgb{255, 255, 0})
        return "yellow";
    if (colour == Rgb{0, 255, 255})
        return "cyan";
    if (colour == Rgb{64, 255, 64})
        return "green";
    return "rgb(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," + std::to_string(colour.blue) + ")";
}

std::string timerName(uint16_t id)
{
    switch (id) {
    case targetTimer:
        return "target timer";
    case bonusTimer:
        return "bonus timer";
    case blinkTimer:
        return "name cursor timer";
    default:
        return "timer " + std::to_string(id);
    }
}

std::string describe(const Effect& effect)
{
    // The lambda is compiled once for each kind of effect, and if constexpr keeps just the branch
    // for that kind, so each branch may use fields the other kinds lack.
    return std::visit(
        [](const auto& e) -> std::string {
            using Kind = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<Kind, RestoreBackground>) {
                // The effect carries nothing but an area, so the area has to tell what is
                // restored. The ear and the preview are recognised first; what remains is a key
                // sprite if it has the sprite's size, and otherwise a whole cap.
                if (e.area == earPatch)
                    return "restore ear";
                if (e.area == previewBox)
                    return "restore preview";
                if (e.area.size() != keySpriteSize)
                    return "restore cap " + keyWithCap(e.area);
                return "restore key " + keyAt(e.area.topLeft());
            } else if constexpr (std::is_same_v<Kind, ShowKeySprite>) {
                return std::string(e.sprite == KeySprite::Right ? "right" : "wrong") + " sprite on " + keyAt(e.corner);
            } else if constexpr (std::is_same_v<Kind, ShowEarDown>) {
                return "ear down";
            } else if constexpr (std::is_same_v<Kind, ShowFigure>) {
                // The anchor alone tells the figures apart, and one that is neither the score's
                // nor the level's reads as "best". A further anchor would need a case of its own
                // here.
                const std::string what = e.anchor == scoreAnchor ? "score" : e.anchor == levelAnchor ? "level" : "best";
                return what + " " + std::to_string(e.value);
            } else if constexpr (std::is_same_v<Kind, ShowAccuracy>) {
                return "accuracy " + std::to_string(e.percent) + "%";
            } else if constexpr (std::is_same_v<Kind, ShowTimeoutBar>) {
                return "time-out bar " + std::to_string(e.gauge);
            } else if constexpr (std::is_same_v<Kind, ShowPreview>) {
                // A space has no glyph to preview, so the well's colour is described in its place;
                // the other characters are described by their own colour.
                if (e.character == U' ')
                    return "preview well " + colourName(e.wellColour);
                return "preview " + quoted(e.character) + " " + colourName(e.colour);
            } else if constexpr (std::is_same_v<Kind, ShowTarget>) {
                return "target " + quoted(e.character) + " " + colourName(e.colour) + " on " + keyAt(e.corner);
            } else if constexpr (std::is_same_v<Kind, ShowShiftKeys>) {
                return e.lit ? "shift keys lit" : "shift keys dark";
            } else if constexpr (std::is_same_v<Kind, PlayPhrase>) {
                std::string line = "play";
                // Each tone reads note/length in the order played, so "40/32 38/32" is two tones
                // of length 32, the second two notes lower.
                for (const Tone& tone : e.phrase.tones)
                    line += " " + std::to_string(tone.note) + "/" + std::to_string(tone.length);
                return line;
            } else if constexpr (std::is_same_v<Kind, StartTimer>) {
                return "start " + timerName(e.id) + " " + std::to_string(e.periodMs);
            } else if constexpr (std::is_same_v<Kind, StopTimer>) {
                return "stop " + timerName(e.id);
            } else if constexpr (std::is_same_v<Kind, FillArea>) {
                return "black panel " + std::to_string(e.area.width()) + "x" + std::to_string(e.area.height()) + " at ("
                       + std::to_string(e.area.x()) + "," + std::to_string(e.area.y()) + ")";
            } else if constexpr (std::is_same_v<Kind, ShowGameScreen>) {
                return "game screen, time-out bar " + std::to_string(e.gauge);
            } else if constexpr (std::is_same_v<Kind, ShowButtons>) {
                // Up buttons are not mentioned: "buttons" alone means that neither GO nor PAUSE is
                // down.
                return std::string("buttons") + (e.running ? " GO down" : "") + (e.paused ? " PAUSE down" : "");
            } else if constexpr (std::is_same_v<Kind, ShowBonusLine>) {
                std::string line;
                for (char32_t character : e.characters)
                    line += static_cast<char>(character);
                return "bonus line " + line;
            } else if constexpr (std::is_same_v<Kind, ShowBonusProgress>) {
                // The position is the index of the character just typed, counted from 0: the first
                // key reads "bonus 0 typed" and the last of 33 reads "bonus 32 typed".
                return "bonus " + std::to_string(e.position) + " typed";
            } else if constexpr (std::is_same_v<Kind, ShowBonusClock>) {
                return "bonus clock " + std::to_string(e.seconds);
            } else if constexpr (std::is_same_v<Kind, Wait>) {
                return "wait " + std::to_string(e.ms);
            } else if constexpr (std::is_same_v<Kind, ShowKeyboard>) {
                return "keyboard";
            } else if constexpr (std::is_same_v<Kind, ShowLayout>) {
                // Only the ISO shape is named, so the expected strings for the ANSI shape carry no
                // suffix.
                return "layout " + layoutName(e.layout.name()) + (e.layout.shape == KeyboardShape::Iso ? " iso" : "");
            } else if constexpr (std::is_same_v<Kind, ShowCountdownPanel>) {
                return "countdown panel";
            } else if constexpr (std::is_same_v<Kind, LightLamp>) {
                // Lamps are numbered from 0 in the effect and from 1 in the transcript.
                return "lamp " + std::to_string(e.lamp + 1) + " green";
            } else if constexpr (std::is_same_v<Kind, ShowOwnKeySetPrompt>) {
                return "own key set prompt";
            } else if constexpr (std::is_same_v<Kind, ShowOwnKey>) {
                return "own key " + quoted(e.character) + " in cell " + std::to_string(e.position);
            } else if constexpr (std::is_same_v<Kind, ShowAbortButton>) {
                return e.pressed ? "ABORT down" : "ABORT up";
            } else if constexpr (std::is_same_v<Kind, PrepareSound>) {
                return "prepare sound";
            } else if constexpr (std::is_same_v<Kind, Beep>) {
                return "beep";
            } else if constexpr (std::is_same_v<Kind, Quit>) {
                return "quit";
            } else if constexpr (std::is_same_v<Kind, ShowMessage>) {
                return "box " + e.caption.toStdString() + ": " + e.text.toStdString();
            } else if constexpr (std::is_same_v<Kind, AskSpeed>) {
                return "ask " + e.caption.toStdString() + " [" + e.shown.toStdString() + "]";
            } else if constexpr (std::is_same_v<Kind, MarkMenuItem>) {
                return "mark " + std::to_string(e.command) + (e.on ? " on" : " off");
            } else if constexpr (std::is_same_v<Kind, ShowKeyGauges>) {
                int dimmed = 0;
                std::string shown;
                for (const KeyGauge& key : e.keys) {
                    dimmed += key.toCome ? 1 : 0;
                    // The confidence is a fraction printed as a rounded percentage without an
                    // upper limit: 0.375 reads 38%, and three times that, 1.125, reads 113%. Keys
                    // still to come are merely counted, which keeps the line short.
                    if (!key.toCome)
                        shown += " " + keyWithCap(key.cap)
                                 + (key.confidence ? " " + std::to_string(int(std::lround(*key.confidence * 100))) + "%" : " unmeasured");
                }
                return "key gauges" + shown + ", " + std::to_string(dimmed) + " dimmed";
            } else if constexpr (std::is_same_v<Kind, RememberPinnedKey>) {
                return "remember pinned key " + (e.code ? std::string(1, char(*e.code)) : std::string("none"));
            } else if constexpr (std::is_same_v<Kind, RememberLayout>) {
                // A choice made by hand must carry a name that parses, because the result is used
                // without a check; a choice that follows the desktop is handled first and its name
                // is not looked at.
                return "remember layout " + (e.choice.followDesktop ? std::string("desktop") : layoutName(*XkbLayoutName::fromText(e.choice.name)));
            } else if constexpr (std::is_same_v<Kind, UseLanguage>) {
                return "use language " + e.language.toStdString();
            } else if constexpr (std::is_same_v<Kind, RequestRepaint>) {
                return "repaint";
            } else if constexpr (std::is_same_v<Kind, KeepFinishedGame>) {
                return std::string("keep game ") + endingName(e.game->ending) + " score " + std::to_string(e.game->score)
                       + " keys " + std::to_string(e.game->rightKeystrokes) + "/" + std::to_string(e.game->wrongKeystrokes)
                       + " " + std::to_string(e.game->durationMs) + " ms";
            } else if constexpr (std::is_same_v<Kind, ShowGameOver>) {
                return std::string("game-over panel") + (e.pressAnyKey ? ", press any key" : "");
            } else if constexpr (std::is_same_v<Kind, ShowFinalAccuracy>) {
                return "final accuracy " + std::to_string(e.percent) + "%";
            } else if constexpr (std::is_same_v<Kind, ShowHighScoreList>) {
                std::string line = "high scores";
                // A place without a name shows its score alone, so a reset table reads as ten bare
                // zeros.
                for (int i = 0; i < placeCount; ++i)
                    line += " " + std::to_string(e.scores[i]) + (e.holders[i][0] ? " " + std::string(e.holders[i].data()) : "");
                return line;
            } else if constexpr (std::is_same_v<Kind, ShowNameRequest>) {
                return "name request";
            } else if constexpr (std::is_same_v<Kind, ShowNewScoreNotice>) {
                return e.lit ? "notice bright" : "notice dark";
            } else if constexpr (std::is_same_v<Kind, ShowNameCursor>) {
                // The blink draws a cursor taller than 23 and typing a lower one; the word "tall"
                // therefore shows which of the two rules drew it.
                return std::string("name cursor ") + (e.lit ? "lit" : "dark") + " at " + std::to_string(e.cell.x())
                       + (e.height > 23 ? " tall" : "");
            } else if constexpr (std::is_same_v<Kind, ShowNameCharacter>) {
                // Character 0 stands for an emptied cell. Other characters are written as UTF-8
                // and not through quoted, which would turn every letter beyond ASCII into "no
                // key".
                return (e.character == 0 ? std::string("blank") : "'" + utf8Of(e.character) + "'") + " at "
                       + std::to_string(e.cell.x());
            } else if constexpr (std::is_same_v<Kind, ShowNameConfirmed>) {
                return "name confirmed";
            } else if constexpr (std::is_same_v<Kind, ReadRecord>) {
                return "read record";
            } else if constexpr (std::is_same_v<Kind, ReadPractice>) {
                return "read practice " + layoutName(e.layout.name());
            } else {
                // UpdateRecord is the one kind left for this branch. A kind added to Effect
                // without a description stops the build here instead of passing as a record write.
                static_assert(std::is_same_v<Kind, UpdateRecord>, "an effect without a description");
                return "write record";
            }
        },
        effect);
}

// The record file the transcripts' reads and writes reach: its image, or nothing while there is
// none; a file that cannot be written cannot be read either.
struct RecordFile {
    std::optional<RecordImage> image;
    // When false, a read is answered as unreadable even if an image is present, and a write leaves
    // the image as it was.
    bool writable = true;
};

// Every effect of the outcome and of its continuations, each resumed a second later; the speed
// dialog is answered `speedAnswer`, the record file is `file`, and a history read finds no games.
// A continuation that does nothing (the record file's rules always set one, so that what is
// joined on waits for the write) leaves no "then".
std::string transcript(GameState& state, Outcome outcome, const std::optional<QString>& speedAnswer,
                       RecordFile& file, uint32_t now = nowMs)
{
    std::string text;
    // Effects are handled strictly in order, and what an answer leads to is written out before the
    // next effect of the same outcome. The text therefore shows what waits for an answer and what
    // does not.
    for (const Effect& effect : outcome.effects) {
        text += (text.empty() ? "" : "; ") + describe(effect);
        // The recursion passes no clock, so whatever an answer starts counts from nowMs again and
        // not from the time the surrounding transcript has reached. It does share the state and
        // the record file, so later effects see what the answer changed.
        const auto answer = [&](const std::string& how, Outcome rest) {
            const std::string more = transcript(state, std::move(rest), speedAnswer, file);
            text += "; " + how + (more.empty() ? "" : "; " + more);
        };
        // The answer goes straight back to the rule that asked, on the same state; an absent
        // answer stands for the dialog's Cancel.
        if (const auto* ask = std::get_if<AskSpeed>(&effect)) {
            answer("answered " + (speedAnswer ? "\"" + speedAnswer->toStdString() + "\"" : std::string("Cancel")),
                   ask->answered(state, speedAnswer));
        } else if (const auto* read = std::get_if<ReadRecord>(&effect)) {
            const std::optional<RecordImage> image = file.writable ? file.image : std::nullopt;
            // Being unreadable is decided before the image is looked at. A missing file and an
            // unreadable one both print "none", but the rule receives different statuses and may
            // go on differently: the start writes the defaults for the first and leaves the second
            // alone.
            const RecordFileStatus status = !file.writable ? RecordFileStatus::Unreadable
                                            : image       ? RecordFileStatus::Read
                                                          : RecordFileStatus::Missing;
            answer(status == RecordFileStatus::Read ? "found" : "none", read->answered(state, status, image));
        } else if (const auto* update = std::get_if<UpdateRecord>(&effect)) {
            // The rule decides from the file's present content and may decline by returning no
            // table, which prints "left". The image changes only when there is a table and the
            // file is writable, and it does so before the rule hears how the write went.
            const std::optional<HighScoreTable> table = update->decide(state, file.image);
            if (table && file.writable)
                file.image = packRecord(table->scores, table->holders);
            // A file that cannot be written reads "failed" whether or not a table was to be
            // stored, and the rule is told the same.
            answer(!file.writable ? "failed" : table ? "written" : "left", update->written(state, file.writable));
        }
        if (const auto* read = std::get_if<ReadPractice>(&effect)) {
            // Answers with a practice that has seen no games, for the very layout asked about, and
            // with no error text. Tests that need a taught practice call the effect's answer
            // themselves.
            const std::string rest =
                transcript(state, read->read(state, {AdaptivePractice(read->layout), {}}), speedAnswer, file);
            text += rest.empty() ? "" : "; " + rest;
        }
    }
    if (!outcome.then)
        return text;
    // The continuation comes after all effects of the outcome, and one nested in it runs a further
    // second later: nowMs + 1000, then nowMs + 2000. A rule that kept an old clock reading would
    // show in the durations.
    const std::string rest = transcript(state, outcome.then(state, now + 1000), speedAnswer, file, now + 1000);
    if (rest.empty())
        return text;
    // An outcome with a continuation and no effects of its own begins with "then; ", as the rows
    // for Reset do.
    return text + (text.empty() ? "then; " : "; then; ") + rest;
}

// Runs on a writable record file that does not exist yet and is dropped afterwards. A test that
// has to find its writes again in a later step must use the overload that takes the file.
std::string transcript(GameState& state, Outcome outcome, const std::optional<QString>& speedAnswer = std::nullopt)
{
    RecordFile file;
    return transcript(state, std::move(outcome), speedAnswer, file);
}

// What the rules leave in the state that the transcript does not show.
std::string summary(const GameState& state)
{
    const Play& play = state.play;
    // Flags appear only while they are set: a game that was aborted shows neither "running" nor
    // "over", which tells it from one whose time ran out.
    return "gauge " + std::to_string(play.timeGauge) + ", right " + std::to_string(play.rightCount) + ", wrong "
           + std::to_string(play.wrongCount) + ", last typed " + quoted(play.lastTyped) + ", target "
           + quoted(play.target) + (play.targetOpen ? " open" : " closed") + (play.running ? ", running" : "")
           + (play.over ? ", over" : "") + (play.awaitingName ? ", awaiting a name" : "");
}

// A game of level 1 on US QWERTY, running, the target `target` just shown and open, its deck `deck`.
GameState runningGame(const std::string& deck, char target)
{
    GameState state;
    state.play.running = true;
    state.play.over = false;
    state.play.level = 1;
    // The gauge starts at 6, so a right key makes it 7 and a tick makes it 5 in the expected
    // summaries.
    state.play.timeGauge = 6;
    state.play.colourPhase = 1;
    // A right keystroke sounds a note of the loaded melody, so without this the expected notes
    // would not be defined.
    loadMelody(state.melody, 1);
    // Both counts are set to the length of the string, which leaves the deck complete with nothing
    // drawn from it.
    state.deck.size = state.deck.cardsLeft = static_cast<int16_t>(deck.size());
    // The step through unsigned char keeps a code above 127 from becoming negative where char is
    // signed.
    for (size_t i = 0; i < deck.size(); ++i)
        state.deck.cards[i] = static_cast<unsigned char>(deck[i]);
    // The target to be typed and the one on the picture are the same here, so the next tick is
    // expected to restore the key of this character.
    state.play.target = state.play.shownTarget = char32_t(target);
    state.play.targetOpen = true;
    return state;
}

struct Row {
    const char* what;
    std::function<void(GameState&)> arrange; // on runningGame("fj", 'f')
    std::function<Outcome(GameState&)> event;
    std::string effects;
    // Compared with summary once the effects and continuations have run.
    std::string after;
};

// Judges the character at the fixed time. The inner cast keeps codes above 127 positive before
// they are widened.
Outcome typed(GameState& state, char c)
{
    return judgeKeystroke(state, static_cast<uint16_t>(static_cast<unsigned char>(c)), nowMs);
}

void expectRows(const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row gets a game of its own, so rows can be added, removed or reordered without
        // changing the others.
        GameState state = runningGame("fj", 'f');
        row.arrange(state);
        // The event runs first and the transcript then answers its effects and resumes its
        // continuations on the same state. The summary must be taken after this line to include
        // those later changes.
        const std::string effects = transcript(state, row.event(state));
        EXPECT_EQ(effects, row.effects);
        EXPECT_EQ(summary(state), row.after);
    }
}

void asIs(GameState&) {}

TEST(JudgingRules, AKeystrokeReadsAsThePlayerSeesAndHearsIt)
{
    // The last typed key starts as the space, so most rows first restore that key; Enter leaves
    // the last typed key as it was. One right key out of one gives 100 % and 5 points, one wrong
    // key 0 % and -5. In the rows with 26 right keys the deck is enlarged to 20 cards, so that the
    // 27th does not end the level, and a different melody note is expected than for the first.
    expectRows({
        {"the target typed right", asIs, [](GameState& s) { return typed(s, 'f'); },
         "restore key ' '; right sprite on 'f'; restore ear; play 42/16; accuracy 100%; score 5",
         "gauge 7, right 1, wrong 0, last typed 'f', target 'f' closed, running"},
        {"another key", asIs, [](GameState& s) { return typed(s, 'j'); },
         "restore key ' '; wrong sprite on 'j'; ear down; play 40/32 38/32; accuracy 0%; score -5",
         "gauge 6, right 0, wrong 1, last typed 'j', target 'f' open, running"},
        {"the target again after it was typed right",
         [](GameState& s) { s.play.targetOpen = false; s.play.lastTyped = U'f'; },
         [](GameState& s) { return typed(s, 'f'); },
         "restore key 'f'; wrong sprite on 'f'; ear down; play 40/32 38/32; accuracy 0%; score -5",
         "gauge 6, right 0, wrong 1, last typed 'f', target 'f' closed, running"},
        {"Enter, which has no key on the picture", [](GameState& s) { s.play.lastTyped = U'j'; },
         [](GameState& s) { return judgeKeystroke(s, 13, nowMs); },
         "restore key 'j'; ear down; play 40/32 38/32; accuracy 0%; score -5",
         "gauge 6, right 0, wrong 1, last typed 'j', target 'f' open, running"},
        {"sound off: no phrase",
         [](GameState& s) { s.play.rightCount = 26; s.deck.size = 20; s.play.level = 5; s.settings.soundOn = false; },
         [](GameState& s) { return typed(s, 'f'); },
         "restore key ' '; right sprite on 'f'; restore ear; accuracy 100%; score 5",
         "gauge 7, right 27, wrong 0, last typed 'f', target 'f' closed, running"},
        {"the melody's note at the right count", [](GameState& s) { s.play.rightCount = 26; s.deck.size = 20; },
         [](GameState& s) { return typed(s, 'f'); },
         "restore key ' '; right sprite on 'f'; restore ear; play 40/16; accuracy 100%; score 5",
         "gauge 7, right 27, wrong 0, last typed 'f', target 'f' closed, running"},
        {"a paused game", [](GameState& s) { s.play.paused = true; }, [](GameState& s) { return typed(s, 'f'); }, "",
         "gauge 6, right 0, wrong 0, last typed ' ', target 'f' open, running"},
        {"no game", [](GameState& s) { s.play.running = false; s.play.over = true; },
         [](GameState& s) { return typed(s, 'f'); }, "", "gauge 6, right 0, wrong 0, last typed ' ', target 'f' open, over"},
    });
}

TEST(JudgingRules, TheLastRightKeyOfALevelHandsOverAndTheKeystrokeEndsAfterIt)
{
    // The percentages are cut off, not rounded: 8 of 9 is 88.9 and shows 88, and 12 of 13 is 92.3
    // and shows 92. Two cards reach the decision at 8 right keys and three at 12. Where the level
    // is handed over, its effects stand between the keystroke's accuracy and its score, and the
    // second stop of the target timer belongs to the level change or the bonus round. The bonus
    // line is drawn at random but repeats, because each row starts from a fresh state.
    expectRows({
        {"the deck typed through below 90 %: the level goes on", [](GameState& s) { s.play.rightCount = 7; s.play.wrongCount = 1; },
         [](GameState& s) { return typed(s, 'f'); },
         "restore key ' '; right sprite on 'f'; restore ear; play 40/16; accuracy 88%; score 5",
         "gauge 7, right 8, wrong 1, last typed 'f', target 'f' closed, running"},
        {"at 92 %", [](GameState& s) { s.play.rightCount = 11; s.play.wrongCount = 1; s.deck.size = 3; },
         [](GameState& s) { return typed(s, 'f'); },
         "restore key ' '; right sprite on 'f'; restore ear; play 45/16; accuracy 92%; stop target timer; "
         "stop target timer; level 2; play 38/8 38/16 42/16 45/8 42/16 45/4; start target timer 1000; score 5",
         "gauge 7, right 0, wrong 0, last typed 'f', target 'f' closed, running"},
        {"94 % and above: the bonus round", [](GameState& s) { s.play.rightCount = 7; },
         [](GameState& s) { return typed(s, 'f'); },
         "restore key ' '; right sprite on 'f'; restore ear; play 40/16; accuracy 100%; stop target timer; "
         "play 50/8 45/16 42/16 38/8 50/8 45/4; stop target timer; black panel 615x70 at (16,118); "
         "black panel 165x29 at (430,408); bonus line jffjjfjfffffffjjjjjjjfjffjjfjjjjj; score 5",
         "gauge 7, right 8, wrong 0, last typed 'f', target 'f' closed, running"},
    });
}

TEST(LevelRules, ALevelChangeResetsTheCountsAndSpeedsUpPastTheKeySets)
{
    // One level change: the level and period before it, the transcript, and the period and key set
    // after it.
    struct LevelRow {
        const char* what;
        int16_t level;
        int16_t periodMs;
        bool soundOn;
        std::string effects;
        int16_t periodAfter;
        int keySet; // whose keys the deck holds afterwards
    };
    // Going past level 18, or being at a period of 100 already, takes 100 ms off the period and
    // uses key set 18. 1000 becomes 900 and the timer starts again; 150 becomes 50 and 100 becomes
    // 0, and there the box appears and no timer starts. The first row stays within the key sets
    // and keeps its 1000.
    const LevelRow rows[] = {
        {"a level of the key sets", 1, 1000, true,
         "stop target timer; level 2; play 38/8 38/16 42/16 45/8 42/16 45/4; start target timer 1000", 1000, 2},
        {"beyond the key sets the period drops", 18, 1000, false, "stop target timer; level 19; start target timer 900",
         900, 18},
        {"at a period of 100 even a level of the key sets takes the last set and drops", 5, 100, false,
         "stop target timer; level 6; box My Good!: Now, you are the typing master!", 0, 18},
        {"past the fastest: the typing master, no timer", 18, 150, false,
         "stop target timer; level 19; box My Good!: Now, you are the typing master!", 50, 18},
    };
    for (const LevelRow& row : rows) {
        SCOPED_TRACE(row.what);
        GameState state = runningGame("fj", 'f');
        state.play.level = row.level;
        // The counts and the accuracy start at values other than zero, so that the check for zero
        // below can notice a missing reset.
        state.play.rightCount = 30;
        state.play.wrongCount = 2;
        state.play.accuracy = 93;
        state.settings.targetPeriod = row.periodMs;
        state.settings.soundOn = row.soundOn;
        EXPECT_EQ(transcript(state, advanceLevel(state)), row.effects);
        EXPECT_EQ(state.settings.targetPeriod, row.periodAfter);
        EXPECT_EQ(state.play.rightCount + state.play.wrongCount + state.play.accuracy, 0);
        Deck expected;
        fillDeckFromKeySet(expected, handWrittenLayout(LayoutId::UsQwerty), row.keySet);
        // Only the cards up to the deck's size are compared; what lies beyond them in the array is
        // not part of the deck.
        EXPECT_EQ(std::vector<int16_t>(state.deck.cards, state.deck.cards + state.deck.size),
                  std::vector<int16_t>(expected.cards, expected.cards + expected.size));
    }
}

// A bonus round of the line "fj" repeated, `typed` characters into it, the clock at `tenths`.
GameState bonusRound(int typed, int16_t tenths)
{
    // Builds the state in the middle of a round directly, so that a row can begin at a chosen
    // character and clock reading without typing its way there.
    GameState state = runningGame("fj", 'f');
    state.play.inBonusRound = true;
    state.play.keyReceiver = KeyReceiver::BonusRound;
    state.play.bonusPosition = static_cast<int16_t>(typed);
    state.play.bonusClock = tenths;
    state.play.score = state.play.shownScore = 100;
    // The two-card deck is saved before the line overwrites the cards, because leaving the round
    // is expected to put it back.
    state.deck.savedSize = state.deck.size;
    std::copy_n(state.deck.cards, state.deck.size, state.deck.saved);
    state.deck.size = bonusLineLength;
    // Even positions hold f and odd ones j. Typing f is therefore right at positions 0 and 32 and
    // wrong at position 5.
    for (int i = 0; i < bonusLineLength; ++i)
        state.deck.cards[i] = i % 2 ? 'j' : 'f';
    // With the sound off no phrases are returned, which keeps the transcripts to the line, the
    // clock and the score.
    state.settings.soundOn = false;
    return state;
}

TEST(BonusRules, TheLineTypedAgainstTheClock)
{
    struct BonusRow {
        const char* what;
        int typed;
        int16_t tenths;
        std::function<Outcome(GameState&)> event;
        std::string effects;
        int32_t score;
        bool inBonusRound;
    };
    // Makes an event that types one character. The character is captured by value because the
    // event outlives the call that makes it.
    const auto key = [](char c) { return [c](GameState& s) { return typeBonusKey(s, static_cast<uint16_t>(c), nowMs); }; };
    const auto clockTick = [](GameState& s) { return tickBonusClock(s, nowMs); };
    // The clock counts tenths of a second, hence the timer period of 100 ms: 123 shows as 12
    // seconds. Finishing the line with 87 tenths left pays 20 points, counted up from 100 to 120
    // in steps of 5 with a wait after each. When the clock runs out, its last figure comes after
    // the level change, since the beat adds it once the round has been dealt with.
    const BonusRow rows[] = {
        {"the first character right starts the clock", 0, 0, key('f'), "start bonus timer 100; bonus 0 typed", 100, true},
        {"a wrong character moves nothing", 5, 250, key('f'), "", 100, true},
        {"the last character: points for the time left, counted up, then the level",
         32, 87, key('f'),
         "bonus 32 typed; stop bonus timer; game screen, time-out bar 6; score 100; wait 100; score 105; wait 100; "
         "score 110; wait 100; score 115; wait 100; score 120; wait 100; stop target timer; level 2; "
         "start target timer 1000",
         120, false},
        {"a beat of the clock shows its seconds", 3, 123, clockTick, "bonus clock 12", 100, true},
        {"the clock run out: no points, the game screen and the level, then the clock's last figure", 3, 0, clockTick,
         "stop bonus timer; game screen, time-out bar 6; stop target timer; level 2; start target timer 1000; "
         "bonus clock 0",
         100, false},
    };
    for (const BonusRow& row : rows) {
        SCOPED_TRACE(row.what);
        GameState state = bonusRound(row.typed, row.tenths);
        EXPECT_EQ(transcript(state, row.event(state)), row.effects);
        EXPECT_EQ(state.play.score, row.score);
        EXPECT_EQ(state.play.inBonusRound, row.inBonusRound);
    }
}

TEST(BonusRules, AnAbandonedRoundGivesTheDeckBack)
{
    GameState state = bonusRound(3, 200);
    EXPECT_EQ(transcript(state, abandonBonusRound(state)), "stop bonus timer");
    // Two cards again instead of the 33 of the line: the saved deck is back.
    EXPECT_EQ(state.deck.size, 2);
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::Game);
    EXPECT_FALSE(state.play.inBonusRound);
    // A timer message may still be under way when the round ends. With the round's flag cleared,
    // the beat must neither show a clock nor finish the round a second time.
    EXPECT_EQ(transcript(state, tickBonusClock(state, nowMs)), "") << "a beat left over from the round";
}

TEST(StartRules, GoCountsDownThreeLampsAndStartsTheTargetsAtTheChosenSpeed)
{
    GameState state;
    // The chosen and the current period differ on purpose. The targets must start at 750, the
    // speed the player chose, and not at the 300 an earlier game may have come down to.
    state.settings.chosenPeriod = 750;
    state.settings.targetPeriod = 300;
    state.settings.startLevel = 3;
    // The choice is Dvorak while the fresh state still plays US QWERTY, so GO has to bring the
    // layout into force before it draws the keyboard.
    state.settings.layoutChoice = choiceOf(LayoutId::Dvorak);
    EXPECT_EQ(transcript(state, click(state, goPress, nowMs)),
              "layout dvorak; keyboard; buttons GO down; countdown panel; "
              "prepare sound; wait 1000; lamp 1 green; play 38/8; wait 1000; lamp 2 green; play 38/8; wait 1000; "
              "lamp 3 green; play 50/4; keyboard; buttons GO down; level 3; start target timer 750; then; "
              "buttons GO down");
    EXPECT_TRUE(state.play.running);
    EXPECT_EQ(state.play.layout.name(), xkbNameOf(LayoutId::Dvorak));
    EXPECT_EQ(state.play.timeGauge, 6);
    EXPECT_EQ(state.play.level, 3);
    EXPECT_TRUE(state.recording.isRecording());
}

TEST(ButtonRules, AbortPauseAndExit)
{
    // Turns a point on the screen into an event, so the rows go through the same click rule as a
    // real press and also test which button lies there.
    const auto press = [](QPoint point) { return [point](GameState& s) { return click(s, point, nowMs); }; };
    // These games were never recorded, so ABORT keeps no finished game here. In a bonus round
    // PAUSE merely shows the buttons again: no timer is stopped and the pause flag stays off. EXIT
    // stops the target timer but leaves the state marked as running, since the program is about to
    // quit.
    expectRows({
        {"ABORT ends the game", asIs, press(abortPress),
         "stop target timer; ABORT down; wait 500; keyboard; buttons",
         "gauge 6, right 0, wrong 0, last typed ' ', target 'f' open"},
        {"PAUSE holds the game", asIs, press(pausePress), "stop target timer; buttons GO down PAUSE down",
         "gauge 6, right 0, wrong 0, last typed ' ', target 'f' open, running"},
        {"PAUSE again lets it go on at the current period",
         [](GameState& s) { s.play.paused = true; s.settings.targetPeriod = 600; }, press(pausePress),
         "start target timer 600; buttons GO down", "gauge 6, right 0, wrong 0, last typed ' ', target 'f' open, running"},
        {"PAUSE and ABORT mean nothing in a bonus round", [](GameState& s) { s.play.inBonusRound = true; },
         press(pausePress), "buttons GO down", "gauge 6, right 0, wrong 0, last typed ' ', target 'f' open, running"},
        {"EXIT ends the program, a name being typed confirmed first", asIs, press(QPoint(30, 425)),
         "beep; stop target timer; quit",
         "gauge 6, right 0, wrong 0, last typed ' ', target 'f' open, running"},
        {"a press beside the buttons only shows them", asIs, press(QPoint(300, 300)), "buttons GO down",
         "gauge 6, right 0, wrong 0, last typed ' ', target 'f' open, running"},
    });
}

TEST(CommandRules, TheMenuSettings)
{
    struct CommandRow {
        const char* what;
        std::function<Outcome(GameState&)> command;
        std::optional<QString> speedAnswer;
        std::string effects;
        // Holds for both the current and the chosen period, since a speed set between games is
        // expected to change the two together.
        int16_t periodAfter;
    };
    // Each row starts from a fresh state, whose marks are on Moderate, Sound On, level 1 and the
    // desktop's layout, with a period of 1000; those are the items the rows switch off. Choosing
    // level 1 again still turns its mark off and on. The typed delay "  250x" gives 250, because
    // leading blanks are skipped and reading stops at the x.
    const CommandRow rows[] = {
        {"Slow moves the mark and sets the period", [](GameState& s) { return chooseCommand(s, cmSlow, nowMs); }, {},
         "mark " + std::to_string(cmModerate) + " off; mark " + std::to_string(cmSlow) + " on", 2000},
        {"an id that is no speed changes nothing", [](GameState& s) { return chooseSpeed(s, cmAbout); }, {}, "", 1000},
        {"About, Help and Statistics are the screen's own", [](GameState& s) {
             // The three outcomes are joined into one, so an empty transcript proves that none of
             // the commands returned an effect.
             Outcome all = chooseCommand(s, cmAbout, nowMs);
             append(all, chooseCommand(s, cmHelp, nowMs));
             append(all, chooseCommand(s, cmStatistics, nowMs));
             return all;
         }, {}, "", 1000},
        {"User Define takes the delay typed as atol reads it",
         [](GameState& s) { return chooseCommand(s, cmUserDefine, nowMs); }, QStringLiteral("  250x"),
         "ask User Defined Speed [5]; answered \"  250x\"", 250},
        {"User Define's Cancel keeps the period", [](GameState& s) { return chooseOwnSpeed(s); }, std::nullopt,
         "ask User Defined Speed [5]; answered Cancel", 1000},
        {"Sound Off", [](GameState& s) { return chooseCommand(s, cmSoundOff, nowMs); }, {},
         "mark " + std::to_string(cmSoundOn) + " off; mark " + std::to_string(cmSoundOff) + " on", 1000},
        {"a level: its keys in a box, then the marks; the list is left and a bonus round ends",
         [](GameState& s) { return chooseCommand(s, cmLevel1, nowMs); }, {},
         "box Key Set: Keys: rfvujm \n Suggestion: use index finger; then; mark " + std::to_string(cmLevel1) + " off; mark "
             + std::to_string(cmLevel1) + " on",
         1000},
        {"a layout between games shows at once",
         [](GameState& s) { return chooseCommand(s, layoutCommand(LayoutId::Colemak), nowMs); },
         {},
         "mark " + std::to_string(cmFollowDesktop) + " off; mark "
             + std::to_string(layoutCommand(LayoutId::Colemak)) + " on; remember layout colemak; layout colemak; repaint",
         1000},
    };
    for (const CommandRow& row : rows) {
        SCOPED_TRACE(row.what);
        GameState state;
        EXPECT_EQ(transcript(state, row.command(state), row.speedAnswer), row.effects);
        EXPECT_EQ(state.settings.targetPeriod, row.periodAfter);
        EXPECT_EQ(state.settings.chosenPeriod, row.periodAfter);
    }
}

TEST(CommandRules, ALevelChosenWhileTheGameEndsBehindItsBoxLeavesTheGameOverAlone)
{
    GameState state = runningGame("fj", 'f');
    // The outcome is kept instead of being passed to transcript, because the game has to end
    // between the moment the box opens and the moment the rule is resumed.
    Outcome outcome = chooseLevel(state, 4);
    state.play.over = true; // the last tick came behind the box
    state.play.running = false;
    // Resuming may still move the menu's marks and set the start level, but it must draw neither
    // keyboard nor buttons over the game-over screen.
    EXPECT_EQ(transcript(state, outcome.then(state, nowMs)),
              "mark " + std::to_string(cmLevel1) + " off; mark " + std::to_string(cmLevel1 + 3) + " on");
    EXPECT_EQ(state.settings.startLevel, 4);
}

TEST(CommandRules, ALanguageTakesEffectBetweenGamesAtOnceAndDuringOneAtTheNextGo)
{
    GameState between;
    EXPECT_EQ(transcript(between, chooseLanguage(between, QStringLiteral("de"))), "use language de");
    EXPECT_FALSE(between.settings.languageAtNextGo);

    // During a game a choice returns no effect and is merely remembered. The second choice
    // replaces the first, so the next GO uses es and never shows fr.
    GameState during = runningGame("fj", 'f');
    EXPECT_EQ(transcript(during, chooseLanguage(during, QStringLiteral("fr"))), "");
    EXPECT_EQ(transcript(during, chooseLanguage(during, QStringLiteral("es"))), "");
    during.play.running = false; // ABORT
    const std::string go = transcript(during, click(during, goPress, nowMs));
    // The language comes first, so the countdown panel is drawn in it.
    EXPECT_EQ(go.rfind("use language es; keyboard; buttons GO down; countdown panel", 0), 0u) << go;
    EXPECT_EQ(go.find("use language fr"), std::string::npos) << go;
    EXPECT_FALSE(during.settings.languageAtNextGo);
    // The remembered language is used up by GO: the ABORT that follows must not apply it a second
    // time.
    EXPECT_EQ(transcript(during, click(during, abortPress, nowMs)).find("use language"), std::string::npos);
}

TEST(CommandRules, TheDelayIsReadAsAtolReadsIt)
{
    // Reading skips leading white space, accepts a sign and stops at the first character that is
    // no digit, so "12ab3" gives 12 and "abc" gives 0. The result keeps the low 16 bits as a
    // signed number: 65536 becomes 0, and 40000 becomes 40000 - 65536 = -25536.
    const std::pair<const char*, int16_t> cases[] = {{"5", 5},     {"  +42", 42}, {"-200", -200}, {"abc", 0},
                                                     {"", 0},      {"12ab3", 12}, {"65536", 0},   {"40000", -25536},
                                                     {"\t\n7", 7}};
    for (const auto& [text, delay] : cases)
        EXPECT_EQ(delayFromText(QString::fromLatin1(text)), delay) << text;
}

TEST(OwnKeySetRules, TheEntryEndsTheGameAndItsCharactersBecomeTheDeck)
{
    GameState state = runningGame("fj", 'f');
    EXPECT_EQ(transcript(state, chooseOwnKeySet(state, nowMs)),
              "stop target timer; black panel 615x70 at (16,118); own key set prompt");
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::OwnKeySetEntry);
    EXPECT_FALSE(state.play.running);

    std::string typed;
    // The codes are q, Backspace, W and Enter. Backspace returns no effect and removes nothing: W
    // still goes into cell 1, and the deck ends up as q and W.
    for (uint16_t code : {uint16_t('q'), uint16_t(8), uint16_t('W'), uint16_t(13)})
        typed += transcript(state, typeOwnKey(state, code)) + " | ";
    EXPECT_EQ(typed, "own key 'q' in cell 0 |  | own key 'W' in cell 1 | keyboard; buttons | ");
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::Game);
    // The case of the letters is kept, and the new deck holds the typed characters in their order.
    EXPECT_EQ(std::vector<int16_t>(state.deck.cards, state.deck.cards + state.deck.size), (std::vector<int16_t>{'q', 'W'}));
    EXPECT_EQ(state.settings.keySource, KeySource::OwnSet);
}

TEST(OwnKeySetRules, EnterAloneKeepsThePreviousSetAndSaysSo)
{
    GameState state = runningGame("fj", 'f');
    // The text is dropped; the call is made to bring the state into the entry before Enter is
    // typed.
    transcript(state, chooseOwnKeySet(state, nowMs));
    EXPECT_EQ(transcript(state, typeOwnKey(state, 13)),
              "keyboard; buttons; box User Key Set: No keys were typed, so the key set stays as it was.");
    // Still the two cards the game had: an entry without characters must not leave an empty deck
    // behind.
    EXPECT_EQ(state.deck.size, 2);
    EXPECT_EQ(state.settings.keySource, KeySource::PredefinedSets);
}

// A typed character goes to the one receiver the state names, a tick to its timer's rule: each
// reads as that rule does on the same game.
TEST(InputRules, AKeyAndATickGoWhereTheStateSays)
{
    struct InputRow {
        const char* what;
        std::function<void(GameState&)> arrange;
        // The general entry point and the rule it should reach, each run on a state of its own and
        // compared by their transcripts.
        std::function<Outcome(GameState&)> entry, rule;
    };
    const auto running = [](GameState& s) {
        s.play.running = true;
        s.play.over = false;
        // Code 1 is not what the rows type, so f is judged as a wrong key, which produces effects
        // to compare.
        s.play.target = 1;
        s.play.targetOpen = true;
    };
    const InputRow rows[] = {
        {"the game judges", running, [](GameState& s) { return typeKey(s, 'f', nowMs); },
         [](GameState& s) { return judgeKeystroke(s, 'f', nowMs); }},
        {"the own key set entry echoes", [](GameState& s) { s.play.keyReceiver = KeyReceiver::OwnKeySetEntry; },
         [](GameState& s) { return typeKey(s, 'f', nowMs); }, [](GameState& s) { return typeOwnKey(s, 'f'); }},
        {"the target timer ticks the target", running, [](GameState& s) { return tick(s, targetTimer, nowMs); },
         [](GameState& s) { return tickTarget(s, nowMs); }},
        {"the blink timer blinks the cursor", [](GameState&) {}, [](GameState& s) { return tick(s, blinkTimer, nowMs); },
         [](GameState& s) { return blinkNameCursor(s); }},
    };
    for (const InputRow& row : rows) {
        SCOPED_TRACE(row.what);
        GameState viaEntry, direct;
        // Both states get the same seed because a tick draws its target at random; with different
        // seeds two correct runs could show different targets.
        viaEntry.random.seed(7);
        direct.random.seed(7);
        row.arrange(viaEntry);
        row.arrange(direct);
        const std::string expected = transcript(direct, row.rule(direct));
        // Two silent outcomes would be equal without proving anything, so the direct call has to
        // show something.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(transcript(viaEntry, row.entry(viaEntry)), expected);
    }
    GameState state;
    EXPECT_EQ(transcript(state, tick(state, 999, nowMs)), "") << "no timer of the game";
}

TEST(TickRules, ATickShowsTheNextTargetAndTakesAStepOffTheGauge)
{
    const auto tick = [](GameState& s) { return tickTarget(s, nowMs); };
    // A deck of one card makes the random draw certain. The bar shows the gauge before the step is
    // taken off: it draws 6 while the state goes to 5. The colours follow the phase, and in phase
    // 3 the space's target is green while its well already has the yellow that follows. With no
    // cards the step is still taken, but the target is closed, so no key can count as right.
    expectRows({
        {"a target", [](GameState& s) { s.deck.size = s.deck.cardsLeft = 1; s.deck.cards[0] = 'j'; }, tick,
         "time-out bar 6; restore preview; preview 'j' yellow; restore key 'f'; shift keys dark; target 'j' yellow on 'j'",
         "gauge 5, right 0, wrong 0, last typed ' ', target 'j' open, running"},
        {"a target typed with Shift, in the cycle's next colour",
         [](GameState& s) { s.deck.size = s.deck.cardsLeft = 1; s.deck.cards[0] = 'J'; s.play.colourPhase = 2; }, tick,
         "time-out bar 6; restore preview; preview 'J' cyan; restore key 'f'; shift keys lit; target 'J' cyan on 'j'",
         "gauge 5, right 0, wrong 0, last typed ' ', target 'J' open, running"},
        {"the space: its well takes the colour after its character's",
         [](GameState& s) { s.deck.size = s.deck.cardsLeft = 1; s.deck.cards[0] = ' '; s.play.colourPhase = 3; }, tick,
         "time-out bar 6; restore preview; preview well yellow; restore key 'f'; shift keys dark; target ' ' green on ' '",
         "gauge 5, right 0, wrong 0, last typed ' ', target ' ' open, running"},
        {"an own key set without characters: the time runs, nothing can be typed",
         [](GameState& s) { s.deck.size = s.deck.cardsLeft = 0; }, tick,
         "time-out bar 6; restore preview; restore key 'f'; shift keys dark",
         "gauge 5, right 0, wrong 0, last typed ' ', target 'f' closed, running"},
        {"a paused game", [](GameState& s) { s.play.paused = true; }, tick, "",
         "gauge 6, right 0, wrong 0, last typed ' ', target 'f' open, running"},
    });
}

TEST(TickRules, TheGaugeRunningOutEndsTheGame)
{
    const auto tick = [](GameState& s) { return tickTarget(s, nowMs); };
    const auto lastStep = [](GameState& s) {
        // Sets up the tick that ends the game: the bar is drawn at 0, the gauge goes to -1, and
        // the game-over effects follow the tick's own drawing. With 100 in every place, a score of
        // 0 or -5 does not enter the table and 105 does.
        s.deck.size = s.deck.cardsLeft = 1;
        s.deck.cards[0] = 'j';
        s.play.timeGauge = 0;
        s.settings.targetPeriod = 400;
        s.settings.chosenPeriod = 1000;
        std::fill(std::begin(s.table.scores), std::end(s.table.scores), 100);
    };
    // The final accuracy stays at 0 % even where a right key is recorded, because these rows fill
    // the recording and not the counts of play. A game started 4000 ms ago is kept with 4000 ms if
    // nothing waits; with a qualifying score the table is written first, and the game is kept a
    // second later with 5000 ms. That score also replaces "press any key" with a wait of 3000 ms
    // before the list and the name request.
    expectRows({
        {"a score below the table, no keystroke: nothing to keep", lastStep, tick,
         "time-out bar 0; restore preview; preview 'j' yellow; restore key 'f'; shift keys dark; target 'j' yellow on 'j'; "
         "stop target timer; game-over panel, press any key; final accuracy 0%; level 1; score 0; "
         "best 100; buttons",
         "gauge -1, right 0, wrong 0, last typed ' ', target 'j' open, over"},
        {"a game with a keystroke is kept",
         [&](GameState& s) {
             // Called first because it sets the score table and the gauge; the row then adds its
             // own recording and score.
             lastStep(s);
             s.recording.start(QStringLiteral("us"), KeyboardShape::Ansi, 1000, 1, nowMs - 4000);
             s.recording.countWrong();
             s.play.score = -5;
         },
         tick,
         "time-out bar 0; restore preview; preview 'j' yellow; restore key 'f'; shift keys dark; target 'j' yellow on 'j'; "
         "stop target timer; keep game game over score -5 keys 0/1 4000 ms; "
         "game-over panel, press any key; final accuracy 0%; level 1; score -5; best 100; buttons",
         "gauge -1, right 0, wrong 0, last typed ' ', target 'j' open, over"},
        {"a qualifying score is kept first, then the game with the clock read after it",
         [&](GameState& s) {
             lastStep(s);
             s.recording.start(QStringLiteral("us"), KeyboardShape::Ansi, 1000, 1, nowMs - 4000);
             s.recording.countRight();
             s.play.score = 105;
         },
         tick,
         "time-out bar 0; restore preview; preview 'j' yellow; restore key 'f'; shift keys dark; target 'j' yellow on 'j'; "
         "stop target timer; write record; written; then; "
         "keep game game over score 105 keys 1/0 5000 ms; game-over panel; wait 3000; final accuracy 0%; level 1; "
         "score 105; best 100; buttons; write record; written; high scores 105 100 Kelvoro 100 Kelvoro 100 Kelvoro "
         "100 Kelvoro 100 Kelvoro 100 Kelvoro 100 Kelvoro 100 Kelvoro 100 Kelvoro; start name cursor timer 500; "
         "name request",
         "gauge -1, right 0, wrong 0, last typed ' ', target 'j' open, over, awaiting a name"},
    });
}

TEST(TickRules, GameOverHandsTheChosenSpeedBack)
{
    GameState state = runningGame("f", 'f');
    state.play.timeGauge = 0;
    state.settings.targetPeriod = 300;
    state.settings.chosenPeriod = 900;
    // Run for its effect on the state: the tick takes the gauge from 0 to -1 and so ends the game.
    transcript(state, tickTarget(state, nowMs));
    // The game had come down to 300 ms. Ending it brings back the 900 the player chose, so the
    // next game does not inherit the faster pace.
    EXPECT_EQ(state.settings.targetPeriod, 900);
    EXPECT_FALSE(state.play.running);
}

// A game just over with a score for place 1 of the default table, its name to be typed.
GameState overWithABestScore()
{
    GameState state;
    state.play.over = true;
    state.play.level = 1;
    // The default table begins with 100, so 105 takes the first place, the others move down one,
    // and the former last place drops out.
    state.play.score = 105;
    state.play.awaitingName = true;
    return state;
}

// The nine places left below the new score, in the format describe gives the list.
const std::string belowTheBest = " 100 Kelvoro 90 Kelvoro 80 Kelvoro 70 Kelvoro 60 Kelvoro 50 Kelvoro 40 Kelvoro 30 "
                                 "Kelvoro 20 Kelvoro";

TEST(StartUpRules, TheRunsLayoutAndThePauseWhileAway)
{
    // The flag passed to loseKeyboard says whether targets are coming, and the pause follows it
    // alone: the same running game is left untouched when it is false. A layout chosen by hand
    // returns nothing but the marks at the start; no drawing is asked for yet.
    expectRows({
        {"the keyboard lost while the targets come pauses the game", asIs,
         [](GameState& s) { return loseKeyboard(s, true, nowMs); }, "stop target timer; buttons GO down PAUSE down",
         "gauge 6, right 0, wrong 0, last typed ' ', target 'f' open, running"},
        {"the keyboard lost at any other time changes nothing", asIs,
         [](GameState& s) { return loseKeyboard(s, false, nowMs); }, "",
         "gauge 6, right 0, wrong 0, last typed ' ', target 'f' open, running"},
        {"the run follows the desktop, as a fresh state does: nothing to mark", asIs,
         [](GameState& s) { return startOnLayout(s, LayoutChoice{}, handWrittenLayoutFor); }, "",
         "gauge 6, right 0, wrong 0, last typed ' ', target 'f' open, running"},
        {"a layout chosen by hand moves the menu's mark", asIs, [](GameState& s) { return startOnLayout(s, choiceOf(LayoutId::Dvorak), handWrittenLayoutFor); },
         "mark " + std::to_string(cmFollowDesktop) + " off; mark "
             + std::to_string(layoutCommand(LayoutId::Dvorak)) + " on",
         "gauge 6, right 0, wrong 0, last typed ' ', target 'f' open, running"},
    });
}

TEST(HighScoreRules, ANameIsTypedBlinkedConfirmedAndTheListLeft)
{
    GameState state = overWithABestScore();
    // State and file are shared by all steps below, so what one step writes is what a later one
    // finds.
    RecordFile file;
    const auto step = [&](Outcome outcome) { return transcript(state, std::move(outcome), std::nullopt, file); };
    const auto key = [&](uint16_t code) { return step(typeInHighScores(state, code)); };

    EXPECT_EQ(step(enterQualifyingScore(state)),
              "write record; written; high scores 105" + belowTheBest + "; start name cursor timer 500; name request");
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::HighScoreList);
    // Cells are 24 apart: the first letter goes to 198 and the cursor moves on to 222. The cursor
    // is darkened before the letter is drawn, or the old cursor would stay on the picture beside
    // it.
    EXPECT_EQ(key('A'), "name cursor dark at 198; 'A' at 198; name cursor lit at 222");
    EXPECT_EQ(key(9), "") << "a control code makes no character";
    // Backspace blanks the cell the cursor stood in. The next letter goes to 198 again, which
    // shows that the deleted one no longer counts.
    EXPECT_EQ(key(8), "blank at 222; name cursor dark at 222");
    EXPECT_EQ(key('B'), "name cursor dark at 198; 'B' at 198; name cursor lit at 222");
    // Each beat flips the light of the cursor and the notice together: bright on the first, dark
    // on the second.
    EXPECT_EQ(step(blinkNameCursor(state)), "name cursor lit at 222 tall; notice bright");
    EXPECT_EQ(step(blinkNameCursor(state)), "name cursor dark at 222 tall; notice dark");
    // Enter writes the record before it stops the cursor's timer and shows the list, so the list
    // appears with the name already stored.
    EXPECT_EQ(key(13), "name cursor dark at 222; write record; written; stop name cursor timer; high scores 105 B"
                           + belowTheBest + "; name confirmed");
    EXPECT_FALSE(state.play.awaitingName);
    ASSERT_TRUE(file.image);
    // Read back from the image and not from the state, since a name kept in memory alone would be
    // lost with the program.
    EXPECT_EQ(tableIn(file.image)->holders[0], std::string("B")) << "the file has the name";
    // Once the name is confirmed, a key is no longer part of it: it closes the list, redraws the
    // game's figures and gives the keys back to the game.
    EXPECT_EQ(key('x'), "keyboard; buttons; best 105; level 1; score 105");
    EXPECT_EQ(state.play.keyReceiver, KeyReceiver::Game);
}

// A name holds the player's letters, each in a cell of its own, in the record file's ten bytes
// as UTF-8: a character that would not fit whole is refused, Backspace takes a whole character.
TEST(HighScoreRules, ANameTakesThePlayersLettersWithinTenBytes)
{
    GameState state = overWithABestScore();
    RecordFile file;
    const auto step = [&](Outcome outcome) { return transcript(state, std::move(outcome), std::nullopt, file); };
    const auto key = [&](char32_t code) { return step(typeInHighScores(state, code)); };
    // Looks up the name typed so far at the place the score took, as the raw bytes that will go
    // into the record.
    const auto typed = [&] { return std::string(state.table.typedNames[state.nameEntry.place]); };
    step(enterQualifyingScore(state));

    EXPECT_EQ(key(U'J'), "name cursor dark at 198; 'J' at 198; name cursor lit at 222");
    EXPECT_EQ(key(U'ö'), "name cursor dark at 222; 'ö' at 222; name cursor lit at 246");
    for (char32_t c : {U'r', U'g', U'Å', U'Å'})
        key(c);
    // J, r and g take one byte each, ö and the two Å two bytes each: 3 + 6 = 9, which leaves one
    // byte free. The letters fill six cells, so x then goes to 198 + 6 * 24 = 342.
    EXPECT_EQ(typed(), "JörgÅÅ") << "nine bytes";
    EXPECT_EQ(key(U'ж'), "") << "two bytes do not fit in the one left";
    EXPECT_EQ(key(U'x'), "name cursor dark at 342; 'x' at 342; name cursor lit at 366");
    EXPECT_EQ(key(U'y'), "") << "ten bytes are full";
    // The first Backspace removes x and the second the two bytes of one Å, going from 10 bytes to
    // 9 and then to 7. That leaves exactly the three bytes the next character needs.
    EXPECT_EQ(key(8), "blank at 366; name cursor dark at 366");
    EXPECT_EQ(key(8), "blank at 342; name cursor dark at 342");
    EXPECT_EQ(typed(), "JörgÅ") << "Backspace took the whole Å";
    EXPECT_EQ(key(U'€'), "name cursor dark at 318; '€' at 318; name cursor lit at 342") << "three bytes fit in three";
    EXPECT_EQ(key(U'a'), "") << "ten bytes are full";
    key(13);
    ASSERT_TRUE(file.image);
    EXPECT_EQ(std::string(tableIn(file.image)->holders[0]), "JörgÅ€") << "the file has the name's bytes";
}

TEST(HighScoreRules, ANameRefusesWhatCannotBeSeenOrDrawn)
{
    struct Case {
        const char* what;
        char32_t key;
        // Tells whether the fonts can draw a character. It is left empty in the rows where the
        // character itself is the reason for the refusal.
        std::function<bool(char32_t)> draws;
    };
    // The codes stand for different kinds of refusal: control codes, characters with no shape of
    // their own, half of a pair, and 0x110000, one past the last Unicode code point 0x10FFFF. The
    // last row offers a proper letter that just the fonts turn down.
    const Case cases[] = {
        {"a control code", 9, {}},
        {"Escape", 27, {}},
        {"a lone combining accent", 0x0301, {}},
        {"a zero-width space", 0x200b, {}},
        {"a private-use character", 0xe000, {}},
        {"half of a surrogate pair", 0xd83d, {}},
        {"no character at all", 0x110000, {}},
        {"a letter the fonts do not draw", U'ф', [](char32_t c) { return c != U'ф'; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState state = overWithABestScore();
        RecordFile file;
        transcript(state, enterQualifyingScore(state), std::nullopt, file);
        EXPECT_EQ(transcript(state, typeInHighScores(state, c.key, c.draws)), "");
        EXPECT_EQ(state.nameEntry.length, 0);
        // Typing a good letter afterwards puts it into the first cell, which proves that the
        // refused one left no byte and no gap behind.
        EXPECT_EQ(transcript(state, typeInHighScores(state, U'ф')), "name cursor dark at 198; 'ф' at 198; name cursor lit at 222")
            << "the fonts' answer is asked for each character";
    }
}

// Each write of the record file as the rule that asked for it goes on when it fails: the table
// in memory keeps what the player did, and a box says the file was not written.
TEST(HighScoreRules, AFailedWriteIsToldAndTheTableKeepsWhatWasDone)
{
    struct Case {
        const char* what;
        std::function<void(GameState&)> arrange;
        std::function<Outcome(GameState&)> event;
        // Also the expected presence of an image afterwards, since the file starts out missing in
        // every row.
        bool writable;
        std::string effects;
        std::string best;
    };
    // Brings the state to a name with one letter typed. It uses a record file of its own, so the
    // write made when the score entered the table neither appears in the row's transcript nor
    // fills the row's file.
    const auto nameTyped = [](GameState& s) {
        RecordFile none;
        transcript(s, enterQualifyingScore(s), std::nullopt, none);
        s.play.keyReceiver = KeyReceiver::HighScoreList;
        transcript(s, typeInHighScores(s, 'Z'));
    };
    const auto enter = [](GameState& s) { return typeInHighScores(s, 13); };
    const auto reset = [](GameState& s) { return resetHighScores(s, nowMs); };
    const std::string zeros = "high scores 0 0 0 0 0 0 0 0 0 0";
    // A failed write comes with its box but does not cut the sequence short: the confirmed name is
    // still listed, and a reset still ends with the zeros. On EXIT the quit stands in a
    // continuation, so the program does not end before the write has been answered.
    const Case cases[] = {
        {"the name confirmed", nameTyped, enter, true,
         "name cursor dark at 222; write record; written; stop name cursor timer; high scores 105 Z" + belowTheBest
             + "; name confirmed",
         "105 Z"},
        {"the name confirmed, the file not written", nameTyped, enter, false,
         "name cursor dark at 222; write record; failed; stop name cursor timer; high scores 105 Z" + belowTheBest
             + "; name confirmed; box : Error in writing file",
         "105 Z"},
        {"EXIT while the name is typed confirms it", nameTyped, [](GameState& s) { return closeGame(s, nowMs); }, true,
         "name cursor dark at 222; write record; written; stop name cursor timer; high scores 105 Z" + belowTheBest
             + "; name confirmed; then; quit",
         "105 Z"},
        {"Reset", asIs, reset, true, "then; write record; written; then; " + zeros, "0 "},
        {"Reset, the file not written", asIs, reset, false,
         "then; write record; failed; box : Error in writing file; then; " + zeros, "0 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState state = overWithABestScore();
        c.arrange(state);
        RecordFile file{std::nullopt, c.writable};
        EXPECT_EQ(transcript(state, c.event(state), std::nullopt, file), c.effects);
        // Score and name are joined by a blank, so a reset place, which has no name, reads "0 "
        // with the blank at its end.
        EXPECT_EQ(std::to_string(state.table.scores[0]) + " " + state.table.holders[0], c.best);
        EXPECT_EQ(file.image.has_value(), c.writable);
    }
}

TEST(HighScoreRules, TheStartReadsTheFileAndWritesItBackOnlyWhereItMay)
{
    HighScoreTable stored;
    stored.scores[0] = 500;
    const RecordImage storedImage = packRecord(stored.scores, stored.holders);
    RecordImage broken = storedImage;
    // Flipping one bit is enough to make the stored table fail its check while the image keeps its
    // size and the rest of its content.
    broken[idcodeOffset] ^= 1;
    struct Case {
        const char* what;
        RecordFile file;
        std::string effects;
        int32_t best;
    };
    // Without a readable file the fresh table with its best of 100 stays; a table that fails its
    // check is replaced by one whose best is 1000. The missing file is then written, but the
    // unreadable one is not, as it may hold scores that the game merely cannot reach.
    const Case cases[] = {
        {"no file: the defaults are written", {},
         "read record; none; box : Error in reading file; then; write record; written", 100},
        {"a table: taken, and written back as read", {storedImage}, "read record; found; write record; written",
         500},
        {"a table that fails its check: the defaults replace it after a box", {broken},
         "read record; found; box : High Scores List is invalid; then; write record; written", 1000},
        {"a file that cannot be read is not the game's to replace", {std::nullopt, false},
         "read record; none; box : Error in reading file", 100},
    };
    // Copied on purpose: the rows are constant, and the transcript writes into the row's file.
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        GameState state;
        EXPECT_EQ(transcript(state, loadRecord(state), std::nullopt, c.file), c.effects);
        EXPECT_EQ(state.table.scores[0], c.best);
    }
}

std::string markText(uint16_t command, bool on)
{
    return "mark " + std::to_string(command) + (on ? " on" : " off");
}

// Adaptive chosen and its practice read, from a history without games unless given one.
GameState adaptiveState()
{
    GameState state;
    // Taking the transcript is what answers the read; chooseAdaptive alone would leave the state
    // without a practice.
    transcript(state, chooseAdaptive(state));
    return state;
}

TEST(AdaptiveRules, ChosenItReadsEachLayoutsPracticeOnce)
{
    GameState state;
    EXPECT_EQ(transcript(state, chooseAdaptive(state)),
              markText(cmLevel1, false) + "; " + markText(cmAdaptive, true) + "; read practice us-qwerty");
    EXPECT_EQ(state.settings.keySource, KeySource::Adaptive);
    ASSERT_TRUE(state.adaptive.practices.contains(xkbNameOf(LayoutId::UsQwerty)));
    // Choosing it again moves the marks as before but does not ask for the practice, which the
    // state already holds for this layout.
    EXPECT_EQ(transcript(state, chooseAdaptive(state)), markText(cmLevel1, false) + "; " + markText(cmAdaptive, true));

    const std::string toDvorak = markText(cmFollowDesktop, false) + "; "
                                 + markText(layoutCommand(LayoutId::Dvorak), true)
                                 + "; remember layout dvorak; layout dvorak; repaint";
    EXPECT_EQ(transcript(state, chooseKeyboardLayout(state, choiceOf(LayoutId::Dvorak))), toDvorak + "; read practice dvorak");
    // Going back to US QWERTY finds its practice still there, so practices are kept per layout and
    // a change does not discard the one left.
    EXPECT_EQ(transcript(state, chooseKeyboardLayout(state, choiceOf(LayoutId::UsQwerty))),
              markText(layoutCommand(LayoutId::Dvorak), false) + "; " + markText(layoutCommand(LayoutId::UsQwerty), true)
                  + "; remember layout us-qwerty; layout us-qwerty; repaint");

    // While the keys come from the predefined sets, the same change of layout must not read a
    // history that no one will use.
    GameState predefined;
    EXPECT_EQ(transcript(predefined, chooseKeyboardLayout(predefined, choiceOf(LayoutId::Dvorak))), toDvorak);
}

TEST(AdaptiveRules, ThePracticeReadKeepsTheHistorysGamesOrSaysWhyThereAreNone)
{
    FinishedGame played;
    played.layout = QStringLiteral("us-qwerty");
    played.speed = 1000;
    // The last number is the total reaction time and the one before it the number of timed hits,
    // so one hit of 200 ms gives the skill of 200 ms checked below.
    played.perCharacter['f' - historyFirstCode] = {1, 0, 1, 0, 1, 200};
    AdaptivePractice taught(handWrittenLayout(LayoutId::UsQwerty));
    taught.addGame(played);

    GameState state;
    Outcome chosen = chooseAdaptive(state);
    // The reference points into chosen, which must therefore stay alive until the answer has been
    // given. The read has to be the last effect, or std::get throws.
    const auto& read = std::get<ReadPractice>(chosen.effects.back());
    // Answered by hand with the taught practice, because transcript would answer with an empty
    // one.
    EXPECT_EQ(transcript(state, read.read(state, {taught, {}})), "");
    EXPECT_DOUBLE_EQ(state.adaptive.practices.at(xkbNameOf(LayoutId::UsQwerty)).skill('f').reactionMs(), 200);

    GameState failed;
    Outcome again = chooseAdaptive(failed);
    EXPECT_EQ(transcript(failed, std::get<ReadPractice>(again.effects.back())
                                     .read(failed, {AdaptivePractice(handWrittenLayout(LayoutId::UsQwerty)), QStringLiteral("disk full")})),
              "box Adaptive: disk full");
    // The empty practice is stored despite the error, so adaptive play can go on and the same read
    // is not asked for again.
    EXPECT_TRUE(failed.adaptive.practices.contains(xkbNameOf(LayoutId::UsQwerty)));
}

// A game started by GO draws from the keys in play only, the weak one most, no key more than a
// third of the targets, and its keystrokes' reaction times teach the practice when it ends.
TEST(AdaptiveRules, GoPlaysTheKeysInPlayAndTheGameTeachesThePractice)
{
    // Level 1's keys typed in 300 ms at Moderate, but v in 900 ms and failed half the time.
    FinishedGame played;
    played.layout = QStringLiteral("us-qwerty");
    played.speed = 1000;
    for (char key : std::string("rfvujm "))
        played.perCharacter[key - historyFirstCode] = {10, 0, 10, 0, 10, 3000};
    // Written after the loop, which has just filled v like the other keys: 4500 ms over 5 timed
    // hits is 900 ms, against 3000 over 10, or 300 ms, for the rest.
    played.perCharacter['v' - historyFirstCode] = {5, 5, 10, 5, 5, 4500};
    AdaptivePractice taught(handWrittenLayout(LayoutId::UsQwerty));
    taught.addGame(played);
    GameState state;
    Outcome chosen = chooseAdaptive(state);
    std::get<ReadPractice>(chosen.effects.back()).read(state, {taught, {}});

    uint32_t now = 10'000;
    Outcome started = startGame(state, now);
    // The continuation is resumed directly at the same time, so the countdown adds nothing to the
    // clock that the reactions are measured by.
    started.then(state, now);
    ASSERT_TRUE(state.adaptive.draw);
    EXPECT_EQ(std::string(state.deck.cards, state.deck.cards + state.deck.size), "rfvujm ");

    std::map<char, int> drawn;
    const int targets = 20; // fewer right keystrokes than the level asks for
    for (int i = 0; i < targets; ++i) {
        state.play.timeGauge = 6; // the gauge held up: only the targets matter here
        tickTarget(state, now);
        const char target = static_cast<char>(state.play.target);
        ++drawn[target];
        // Each target is typed right 250 ms after it appears and the next comes a full second
        // after the last, so the game's reaction times are all known exactly.
        judgeKeystroke(state, static_cast<uint16_t>(target), now + 250);
        now += 1000;
    }
    for (const auto& [key, count] : drawn) {
        EXPECT_NE(std::string("rfvujm ").find(key), std::string::npos) << key;
        // The division rounds up: a third of 20 targets is at most (20 + 2) / 3 = 7.
        EXPECT_LE(count, (targets + 2) / 3) << key;
    }
    // A third of 20 is between 6 and 7 and a seventh is about 3, so 5 separates the weighted draw
    // from an even one with room for chance.
    EXPECT_GE(drawn['v'], 5) << "the weak key has its third; a deck would give it a seventh";

    const Outcome aborted = click(state, abortPress, now);
    // The effects are searched directly because the test needs the game's tallies, which the
    // transcript leaves out. The result points into aborted, which has to outlive it.
    const auto kept = std::find_if(aborted.effects.begin(), aborted.effects.end(),
                                   [](const Effect& e) { return std::holds_alternative<KeepFinishedGame>(e); });
    ASSERT_NE(kept, aborted.effects.end());
    const FinishedGame& game = *std::get<KeepFinishedGame>(*kept).game;
    const AdaptivePractice& practice = state.adaptive.practices.at(xkbNameOf(LayoutId::UsQwerty));
    for (const auto& [key, count] : drawn) {
        SCOPED_TRACE(key);
        const CharacterTally& tally = game.perCharacter[key - historyFirstCode];
        EXPECT_EQ(tally.timedHits, unsigned(count));
        EXPECT_EQ(tally.reactionMsTotal, 250u * tally.timedHits);
        // The skill must lie strictly between the new 250 ms and the old value, 900 for v and 300
        // for the others: the game shifts what was known and does not replace it.
        EXPECT_GT(practice.skill(key).reactionMs(), 250);
        EXPECT_LT(practice.skill(key).reactionMs(), key == 'v' ? 900 : 300) << "the game's 250 ms were folded in";
    }
}

TEST(AdaptiveRules, ALevelOrTheOwnSetTakesItsPlaceForTheNextGame)
{
    GameState level = adaptiveState();
    Outcome chosen = chooseLevel(level, 3);
    // The marks change only when the level's box has closed, so the continuation is resumed by
    // hand; the adaptive mark goes off after the level's mark is on.
    EXPECT_EQ(transcript(level, chosen.then(level, nowMs)),
              markText(cmLevel1, false) + "; " + markText(cmLevel1 + 2, true) + "; " + markText(cmAdaptive, false));
    startGame(level, nowMs);
    // The start of the game drops the weighted draw. If it stayed, a level's targets would still
    // be chosen by the practice.
    EXPECT_FALSE(level.adaptive.draw);
    EXPECT_EQ(level.settings.keySource, KeySource::PredefinedSets);

    GameState chosenDuring = runningGame("fj", 'f');
    // Choosing adaptive play during a level's game changes the source for later games; the level
    // change that follows must still fill the deck from key set 2.
    transcript(chosenDuring, chooseAdaptive(chosenDuring));
    advanceLevel(chosenDuring);
    EXPECT_EQ(chosenDuring.deck.size, int16_t(levelCharacters(*handWrittenLayout(LayoutId::UsQwerty).characters, KeyboardShape::Ansi, 2).size())) << "the level's game goes on as it began";

    GameState own = adaptiveState();
    transcript(own, chooseOwnKeySet(own, nowMs));
    transcript(own, typeOwnKey(own, 'q'));
    EXPECT_EQ(transcript(own, typeOwnKey(own, 13)),
              "keyboard; buttons; " + markText(cmAdaptive, false) + "; " + markText(cmLevel1, true));
    EXPECT_EQ(own.settings.keySource, KeySource::OwnSet);
}

// Level 1's keys: r typed in 500 ms at Moderate (100 %), f in 1000 ms and failed a quarter of the
// time (38 %), the rest not timed yet; the title is over, so the picture shows the keyboard.
GameState adaptiveStateWithGauges()
{
    FinishedGame played;
    played.layout = QStringLiteral("us");
    played.speed = 1000;
    // 5000 ms over 10 hits is 500 ms. For f, 8000 over 8 is 1000 ms, twice as long, with 2 of 8
    // failed: 0.5 * 0.75 = 0.375, which the gauge line rounds to 38%.
    played.perCharacter['r' - historyFirstCode] = {10, 0, 10, 0, 10, 5000};
    played.perCharacter['f' - historyFirstCode] = {8, 2, 8, 2, 8, 8000};
    AdaptivePractice taught(handWrittenLayout(LayoutId::UsQwerty));
    taught.addGame(played);
    GameState state;
    state.play.titlePending = false;
    // Putting the practice in beforehand makes chooseAdaptive skip the read, so the gauges can be
    // drawn from known figures at once.
    state.adaptive.practices.insert_or_assign(xkbNameOf(LayoutId::UsQwerty), taught);
    return state;
}

// The seven keys of level 1, the space included, appear in the order of their character codes, and
// the other 41 caps are dimmed.
const std::string level1Gauges =
    "key gauges ' ' unmeasured 'f' 38% 'j' unmeasured 'm' unmeasured 'r' 100% 'u' unmeasured 'v' unmeasured, 41 dimmed";

// Cuts the gauge line out of a longer transcript. The 7 is the length of " dimmed", so the cut
// ends just after that word. Without gauges the result is an empty string, which the tests use to
// show that none were drawn.
std::string gaugesIn(const std::string& text)
{
    const std::size_t at = text.find("key gauges");
    return at == std::string::npos ? std::string() : text.substr(at, text.find(" dimmed", at) + 7 - at);
}

// Between games the keys in play show their confidence at the chosen speed and the rest are
// dimmed; a game shows the bare keyboard, and its end brings the gauges back.
TEST(AdaptiveRules, TheKeysShowTheirConfidenceOnlyBetweenGames)
{
    GameState state = adaptiveStateWithGauges();
    const std::string chosen = transcript(state, chooseAdaptive(state));
    EXPECT_EQ(gaugesIn(chosen), level1Gauges);
    EXPECT_EQ(chosen.find("read practice"), std::string::npos) << "the practice was read already";

    // Very Slow gives each key three times the time: r stays full, f's confidence triples.
    EXPECT_NE(gaugesIn(transcript(state, chooseSpeed(state, cmVerySlow))).find("'f' 113% 'j' unmeasured 'm' unmeasured 'r' 300%"),
              std::string::npos);
    // Put back so that the game below starts at the speed the practice was taught at.
    transcript(state, chooseSpeed(state, cmModerate));

    const std::string started = transcript(state, startGame(state, nowMs));
    EXPECT_EQ(gaugesIn(started), "") << started;
    EXPECT_EQ(gaugesIn(transcript(state, tickTarget(state, nowMs))), "");
    const std::string aborted = transcript(state, click(state, abortPress, nowMs));
    // The gauges have to follow the keyboard directly, because drawing the keyboard afterwards
    // would cover them.
    EXPECT_NE(aborted.find("keyboard; key gauges"), std::string::npos) << aborted;

    // The high-score list covers the keys; leaving it shows them again.
    transcript(state, listHighScores(state, nowMs));
    // Compares the first 10 characters, the length of "key gauges"; when no gauges were drawn the
    // string is empty and the check fails.
    EXPECT_EQ(gaugesIn(transcript(state, typeInHighScores(state, ' '))).substr(0, 10), "key gauges");
}

// Leaving adaptive play gives the caps their bare look back; before the title is over, or while
// another mode has the keyboard, nothing is drawn on them.
TEST(AdaptiveRules, LeavingAdaptivePlayTakesTheGaugesAway)
{
    GameState state = adaptiveStateWithGauges();
    transcript(state, chooseAdaptive(state));
    Outcome level = chooseLevel(state, 2);
    const std::string left = transcript(state, level.then(state, nowMs));
    // Both an ordinary key and the space are looked at, since their caps differ in size and each
    // has to be restored over its whole area.
    EXPECT_NE(left.find("restore cap 'r'"), std::string::npos) << left;
    EXPECT_NE(left.find("restore cap ' '"), std::string::npos) << left;
    EXPECT_EQ(gaugesIn(left), "");
    EXPECT_EQ(gaugesIn(transcript(state, click(state, abortPress, nowMs))), "") << "a level's keys carry no gauges";

    GameState entry = adaptiveStateWithGauges();
    transcript(entry, chooseAdaptive(entry));
    const std::string opened = transcript(entry, chooseOwnKeySet(entry, nowMs));
    // The entry takes over the keyboard, so the gauges are removed when it opens and not when the
    // set is confirmed.
    EXPECT_NE(opened.find("restore cap 'f'"), std::string::npos) << opened;
    EXPECT_EQ(transcript(entry, typeOwnKey(entry, 13)),
              "keyboard; buttons; " + level1Gauges + "; box User Key Set: No keys were typed, so the key set stays as it was.")
        << "an empty entry keeps adaptive play, and its gauges come back";

    GameState title = adaptiveStateWithGauges();
    // The practice is there and adaptive play is chosen, so the title still to come is the only
    // thing that holds the gauges back.
    title.play.titlePending = true;
    EXPECT_EQ(gaugesIn(transcript(title, chooseAdaptive(title))), "");
}

// A pinned key is remembered and is the focus of the games from the next GO on, with its third of
// the targets; unpinned, the least confident key is the focus again.
TEST(AdaptiveRules, APinnedKeyIsTheFocusUntilUnpinned)
{
    GameState state = adaptiveStateWithGauges();
    transcript(state, chooseAdaptive(state));
    EXPECT_EQ(transcript(state, pinKey(state, 'j')), "remember pinned key j");
    // 200 lies outside printable ASCII. It is refused without an effect, and the check below shows
    // that the earlier pin survives.
    EXPECT_EQ(transcript(state, pinKey(state, 200)), "") << "only a printable character is pinned";
    EXPECT_EQ(state.settings.pinnedKey, 'j');

    transcript(state, startGame(state, nowMs));
    ASSERT_TRUE(state.adaptive.draw);
    // j has not been timed, yet it becomes the focus because it is pinned, and it gets the full
    // share that the cap allows.
    EXPECT_EQ(state.adaptive.draw->focus(), 'j');
    EXPECT_DOUBLE_EQ(state.adaptive.draw->shareOf('j'), focusShareCap);

    EXPECT_EQ(transcript(state, pinKey(state, std::nullopt)), "remember pinned key none");
    // The draw is built when a game starts, so removing the pin shows in the focus and the shares
    // only after this second start.
    transcript(state, startGame(state, nowMs));
    EXPECT_NE(state.adaptive.draw->focus(), 'j');
    EXPECT_LT(state.adaptive.draw->shareOf('j'), focusShareCap);
}

} // namespace
} // namespace kelvoro
