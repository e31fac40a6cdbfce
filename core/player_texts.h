// The texts the player reads, in English, each written once and grouped by the panel that shows it.
#pragma once

#include <QCoreApplication>
#include <QString>

// Each panel is one context for the translators: Qt Linguist shows a panel's texts together and
// lupdate finds them here by their tr() calls. A text is looked up when it is shown, so it comes
// in the language in force at that moment; with no translation installed it is the English below.

namespace kelvoro {

// The main window's frame.
class WindowTexts {
    Q_DECLARE_TR_FUNCTIONS(Window)

public:
    static QString title() { return tr("Welcome to Kelvoro's Typing Class"); }
};

// Message boxes.
class BoxTexts {
    Q_DECLARE_TR_FUNCTIONS(Boxes)

public:
    //: The caption of a message box that has no caption of its own.
    static QString defaultCaption() { return tr("Error"); }
    static QString cannotReadScores() { return tr("Error in reading file"); }
    static QString cannotWriteScores() { return tr("Error in writing file"); }
    static QString invalidScores() { return tr("High Scores List is invalid"); }
    //: Shown when the player has reached the fastest speed.
    static QString typingMaster() { return tr("Now, you are the typing master!"); }
    //: The caption of the typing-master box: an exclamation of praise.
    static QString typingMasterCaption() { return tr("My Good!"); }
    //: The caption of the box that shows a level's keys.
    static QString keySetCaption() { return tr("Key Set"); }
    //: %1 is the level's characters, one after another, as the keyboard layout places them.
    static QString levelKeys(const QString& keys) { return tr("Keys: %1").arg(keys); }
    static QString allKeys() { return tr("Keys: All Keys "); }
    //: The second line of the first level's box, under its keys; it starts with a space.
    static QString indexFingerSuggestion() { return tr(" Suggestion: use index finger"); }
    static QString speedCaption() { return tr("User Defined Speed"); }
    static QString noOwnKeysTyped() { return tr("No keys were typed, so the key set stays as it was."); }
};

// The menu bar. A menu's items carry no shortcut letters.
class MenuTexts {
    Q_DECLARE_TR_FUNCTIONS(Menu)

public:
    static QString speed() { return tr("Speed"); }
    static QString verySlow() { return tr("Very Slow"); }
    static QString slow() { return tr("Slow"); }
    static QString moderate() { return tr("Moderate"); }
    static QString fast() { return tr("Fast"); }
    static QString veryFast() { return tr("Very Fast"); }
    static QString ownSpeed() { return tr("User Define"); }
    static QString sound() { return tr("Sound"); }
    //: The sound switched on.
    static QString soundOn() { return tr("ON"); }
    //: The sound switched off.
    static QString soundOff() { return tr("OFF"); }
    static QString keySets() { return tr("Key Sets"); }
    //: Also the caption of the box that says no keys were typed into it.
    static QString ownKeySet() { return tr("User Key Set"); }
    //: Key Sets menu: each game brings the keys the player needs most
    static QString adaptive() { return tr("Adaptive"); }
    static QString predefinedKeySets() { return tr("Predefined Key Sets"); }
    //: %1 is the level's number, 1 to 18, padded to two places.
    static QString level(int number) { return tr("LEVEL %1").arg(number, 2); }
    static QString keyboardLayout() { return tr("Keyboard Layout"); }
    //: Keyboard Layout menu: opens the window that lists every layout.
    static QString otherLayout() { return tr("Other layout…"); }
    static QString highScores() { return tr("High Scores"); }
    //: Shows the high-score list.
    static QString listHighScores() { return tr("List"); }
    //: Empties the high-score list.
    static QString resetHighScores() { return tr("Reset"); }
    static QString statistics() { return tr("Statistics"); }
    static QString help() { return tr("Help"); }
    static QString about() { return tr("About this software"); }
    static QString language() { return tr("Language"); }
    //: The language item that takes the desktop's language, whichever the game then speaks.
    static QString followDesktop() { return tr("Follow the desktop"); }
};

// The window that lists every keyboard layout for the player to choose one.
class LayoutChooserTexts {
    Q_DECLARE_TR_FUNCTIONS(LayoutChooser)

public:
    //: Shown in the empty filter field above the list of layouts.
    static QString filterHint() { return tr("Type a part of the layout's name"); }
    //: Under the list while the system's layouts are listed (it takes a second or two).
    static QString reading() { return tr("Reading the keyboard layouts…"); }
    static QString noMatch() { return tr("No layout has that name."); }
};

// The User Define box, where the player types the time between two targets.
class SpeedDialogTexts {
    Q_DECLARE_TR_FUNCTIONS(SpeedDialog)

public:
    static QString prompt() { return tr("Please enter the desired time delay between two key events."); }
    static QString unit() { return tr("seconds/1000"); }
    static QString ok() { return tr("&OK"); }
    static QString cancel() { return tr("&Cancel"); }
};

// The Language menu names each language in that language, whatever the one in force: each
// translation carries its own name.
class LanguageTexts {
    Q_DECLARE_TR_FUNCTIONS(Language)

public:
    //: The name of this translation's language in that language, as the Language menu offers it:
    //: Deutsch, Français, Español.
    static constexpr const char* ownName = QT_TR_NOOP("English");
};

// The help viewer's window.
class HelpTexts {
    Q_DECLARE_TR_FUNCTIONS(Help)

public:
    static QString title() { return tr("Kelvoro's Help"); }
};

// The captions in the number fields of the game screen, left of their figures.
class FieldTexts {
    Q_DECLARE_TR_FUNCTIONS(Fields)

public:
    //: Capitals, as on a scoreboard; the caption may have to be drawn smaller when it is long.
    static QString score() { return tr("SCORE"); }
    static QString highScore() { return tr("HIGH SCORE"); }
    //: The level of the key sets, 1 to 18.
    static QString level() { return tr("LEVEL"); }
    //: The share of keystrokes typed right.
    static QString accuracy() { return tr("ACCURACY"); }
};

// The words on the control panel's buttons, in capitals; a long word is drawn smaller on its
// button.
class ButtonTexts {
    Q_DECLARE_TR_FUNCTIONS(Buttons)

public:
    //: Starts a game.
    static QString go() { return tr("GO"); }
    //: Stops the game in progress.
    static QString abort() { return tr("ABORT"); }
    //: Holds the game in progress until pressed again.
    static QString pause() { return tr("PAUSE"); }
    //: Ends the program.
    static QString exit() { return tr("EXIT"); }
};

// The panel of the countdown before a game: two lines over three lamps.
class CountdownTexts {
    Q_DECLARE_TR_FUNCTIONS(Countdown)

public:
    //: The first of two lines, in capitals; the second says where.
    static QString placeFingers() { return tr("PLACE YOUR FINGERS"); }
    static QString onKeyboard() { return tr("ON THE KEYBOARD"); }
};

// The panel at a game's end.
class GameOverTexts {
    Q_DECLARE_TR_FUNCTIONS(GameOver)

public:
    //: A motto of encouragement over "Game Over".
    static QString motto() { return tr("Practice Makes Perfect !"); }
    static QString gameOver() { return tr("Game Over"); }
    //: Also under the high-score list.
    static QString pressAnyKey() { return tr("Press any key to continue"); }
};

// The high-score list and its name entry.
class HighScoreListTexts {
    Q_DECLARE_TR_FUNCTIONS(HighScores)

public:
    static QString title() { return tr("High Scores"); }
    //: Blinks while the player types a name for a score that made the list.
    static QString newHighScore() { return tr("New High Score"); }
    //: The spaces on both sides widen its black cell over the text before it.
    static QString enterName() { return tr("  Please enter your name  "); }
};

// The bonus round's call and its clock's caption.
class BonusRoundTexts {
    Q_DECLARE_TR_FUNCTIONS(BonusRound)

public:
    //: Under a line of characters to type.
    static QString call() { return tr("Key in the above characters as fast as you can!"); }
    //: The caption of the seconds left, drawn in the accuracy's field.
    static QString time() { return tr("Time:"); }
};

// The own key set's entry.
class OwnKeySetTexts {
    Q_DECLARE_TR_FUNCTIONS(OwnKeySet)

public:
    static QString prompt() { return tr("Key in the characters you want to practice. Press <Enter> when ready"); }
};

// The Statistics window; its title is the menu item's.
class StatisticsTexts {
    Q_DECLARE_TR_FUNCTIONS(Statistics)

public:
    static QString oneGameRecorded() { return tr("1 game recorded."); }
    //: %1 is the number of games, 0 or more than 1, written as the language writes numbers.
    static QString gamesRecorded(const QString& count) { return tr("%1 games recorded.").arg(count); }
    //: Over a keyboard whose keys are tinted by how often they were missed; %1 is a number of games.
    static QString missedKeysTitle(int games) { return tr("How often each key was missed in your last %1 games:").arg(games); }
    static QString untintedKeys() { return tr("Keys without a tint were not among the targets."); }
    //: %1 is a number of games.
    static QString noKeyMissed(int games) { return tr("No key was missed in your last %1 games.").arg(games); }
    //: %1 is the keys, most missed first, three spaces between two.
    static QString weakestKeys(const QString& keys) { return tr("Your weakest keys:   %1").arg(keys); }
    static QString practiseWeakKeys() { return tr("Practise my weak keys"); }
    //: %1 is the keys now in the own key set, %2 the word on the button that starts a game.
    static QString ownKeySetNow(const QString& keys)
    {
        return tr("Your own key set is now:   %1   Click %2 to practise it.").arg(keys, ButtonTexts::go());
    }
    //: The name of the space bar among the weakest keys.
    static QString spaceKey() { return tr("Space"); }
    //: Under the tint's scale: a share of the keystrokes of a key that were missed; %1 is a number.
    static QString missedShare(int percent) { return tr("%1 %").arg(percent); }
    //: The scale's last mark, the darkest tint; %1 is a number.
    static QString missedShareOrMore(int percent) { return tr("%1 % or more").arg(percent); }
};

// The boxes that say the history of games cannot be kept.
class HistoryTexts {
    Q_DECLARE_TR_FUNCTIONS(GameHistory)

public:
    static QString caption() { return tr("Game History"); }
    //: %1 is the history file's path, %2 one of the reasons below.
    static QString cannotBeUsed(const QString& path, const QString& reason)
    {
        return tr("The history of your games in %1 cannot be used: %2.").arg(path, reason);
    }
    static QString locked() { return tr("another program is using the file"); }
    static QString damaged() { return tr("the file is damaged or is not a game history"); }
    static QString diskFull() { return tr("the disk is full"); }
    static QString notWritable() { return tr("the file or its folder cannot be written"); }
    static QString notAFile() { return tr("something that is not a file stands at its name"); }
    static QString diskError() { return tr("the disk reported an error"); }
    static QString newerVersion() { return tr("it was written by a newer version of the game"); }
    static QString keptAside() { return tr("Your games are kept beside it and written to it once it can be used again."); }
    static QString notKept()
    {
        return tr("This game could not be kept: it is written with your next game if the file can be used by then, "
                  "and lost if you close the game first.");
    }
};

// The chart of the Statistics window.
class ChartTexts {
    Q_DECLARE_TR_FUNCTIONS(StatisticsChart)

public:
    static QString libraryMissing() { return tr("The chart library kelvoro_history_chart was not found."); }
    //: %1 says why: that the library was not found, or the system's own words.
    static QString cannotBeShown(const QString& problem) { return tr("The chart cannot be shown: %1").arg(problem); }
    static QString title() { return tr("Your latest games"); }
    static QString score() { return tr("Score"); }
    static QString accuracy() { return tr("Accuracy (%)"); }
    static QString charsPerMinute() { return tr("Characters per minute"); }
    static QString noGamesYet() { return tr("No games yet"); }
    //: %1 and %2 are the days of the first and the last game shown, written as the day format says.
    static QString gamesFromTo(const QString& first, const QString& last)
    {
        return tr("Games %1 to %2").arg(first, last);
    }
    static QString rateAxis() { return tr("% and chars/min"); }
    //: The day format in QDateTime's notation: d day, MM month as a number, MMM its English
    //: abbreviation, yyyy year. Month names stay English whatever the language, so write MM.
    static QString dayFormat() { return tr("d MMM yyyy"); }
};

// The Statistics window's part on adaptive practice: each key's figures, what comes next, and
// the key pinned as the focus.
class PracticeTexts {
    Q_DECLARE_TR_FUNCTIONS(AdaptivePractice)

public:
    static QString heading() { return tr("Adaptive practice: how fast and how surely you type each key"); }
    //: How the keyboard of the game window shows adaptive practice between games.
    static QString gaugeLegend()
    {
        return tr("Before GO and after a game, the bar on each key in play shows its confidence: red below 50 %, "
                  "amber below 100 %, green at 100 %, when you type it well within the time between targets "
                  "without missing it. The keys still to come are dimmed.");
    }
    //: A table column: the character of the key.
    static QString keyColumn() { return tr("Key"); }
    //: A table column: the time from a target's appearance to its right keystroke, smoothed.
    static QString reactionColumn() { return tr("Reaction time"); }
    static QString confidenceColumn() { return tr("Confidence"); }
    //: A table column: whether the key is in play, comes next or is pinned.
    static QString stateColumn() { return tr("State"); }
    //: %1 is a number of milliseconds.
    static QString milliseconds(const QString& ms) { return tr("%1 ms").arg(ms); }
    static QString notMeasured() { return tr("not measured yet"); }
    //: %1 is a whole number; 100 % is fast enough.
    static QString percent(const QString& value) { return tr("%1 %").arg(value); }
    static QString inPlay() { return tr("in play"); }
    static QString comesNext() { return tr("comes next"); }
    static QString pinned() { return tr("pinned"); }
    //: %1 is the keys that join next, one after another.
    static QString nextKeys(const QString& keys)
    {
        return tr("Next to come: %1. They join once every key in play has reached 100 %.").arg(keys);
    }
    static QString allInPlay() { return tr("Every key is in play."); }
    //: A button: makes the key chosen in the table the focus of every adaptive game.
    static QString pin() { return tr("Pin as focus"); }
    //: A button: no key is the focus any more.
    static QString unpin() { return tr("Unpin"); }
    //: %1 is the pinned key.
    static QString pinnedNote(const QString& key)
    {
        return tr("%1 is pinned: every adaptive game makes it the focus, with at most a third of the targets.").arg(key);
    }
    static QString notPinned() { return tr("No key is pinned: each game makes the least confident key its focus."); }
};

// The terminal: kelvoro --help and the command line's mistakes.
class CommandLineTexts {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    static QString description()
    {
        return tr("Kelvoro's Typing Class: type the lit keys before the time-out bar runs out.\n"
                  "\n"
                  "The high scores are kept in kelvoro.rec in the current directory, or with --data-home\n"
                  "in $XDG_DATA_HOME/kelvoro/ (~/.local/share/kelvoro/ when XDG_DATA_HOME is not set);\n"
                  "the desktop's launcher starts the game with --data-home.");
    }
    static QString dataHomeOption()
    {
        return tr("Keep the high scores in $XDG_DATA_HOME/kelvoro/ (created when missing) instead of the current "
                  "directory.");
    }
    static QString unexpectedArgument(const QString& argument)
    {
        return tr("unexpected argument '%1'; see kelvoro --help").arg(argument);
    }
    static QString noDataHome() { return tr("--data-home needs XDG_DATA_HOME or HOME to be an absolute path"); }
    static QString cannotCreate(const QString& path, const QString& reason)
    {
        return tr("cannot create %1: %2").arg(path, reason);
    }
    static QString cannotEnter(const QString& path) { return tr("cannot enter %1").arg(path); }
    //: %1 says why the folder cannot be used (cannot create or cannot enter it).
    static QString scoresStayHere(const QString& error)
    {
        return tr("%1; the high scores stay in the current directory").arg(error);
    }
};

} // namespace kelvoro
