// The command line: the options kelvoro takes and the directory they choose for the record file.
#pragma once

#include "platform/data_home.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

namespace kelvoro {

// What the command line asks the program to do.
struct StartRequest {
    // PrintQtHelp is --help-all: the help with Qt's own options, which only the QApplication knows.
    enum class Action { Play, PrintHelp, PrintQtHelp, PrintVersion, Fail };
    Action action = Action::Play;
    QString recordDirectory; // where kelvoro.rec is kept; empty: the current directory
    QString text;            // the help, the version or the error for the terminal
};

// Reads the arguments (the program's name first). Only the environment's XDG_DATA_HOME and HOME
// are looked at, and only for --data-home.
StartRequest readCommandLine(const QStringList& arguments, const QProcessEnvironment& environment);

// Creates `directory` where it is missing (private, mode 0700) and makes it the current
// directory. On failure the current directory stays and `error` says why.
bool enterRecordDirectory(const QString& directory, QString* error);

// Start-up's hooks. Each answers --help, --version or a mistake on the terminal and gives the
// exit status, or gives nothing when the game should start. The first runs before the
// QApplication, so that help and version need no display, and leaves mistakes to the second,
// which sees the arguments after Qt has taken its own options and moves into the record file's
// directory.
std::optional<int> answerBeforeDisplay(int& argc, char* argv[]);
std::optional<int> applyCommandLine(const QStringList& arguments);

} // namespace kelvoro
