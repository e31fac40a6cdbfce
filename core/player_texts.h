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

// The help viewer's window.
class HelpTexts {
    Q_DECLARE_TR_FUNCTIONS(Help)

public:
    static QString title() { return tr("Kelvoro's Help"); }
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
