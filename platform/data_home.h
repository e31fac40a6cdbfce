// The game's folder in the desktop's data home, where the launcher's start keeps the high scores
// and every start keeps the history of games.
#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace kelvoro {

// $XDG_DATA_HOME/kelvoro, or $HOME/.local/share/kelvoro when XDG_DATA_HOME is unset, empty or
// relative (relative base directories are ignored, as the desktop's rules say). Empty when that
// needs HOME and HOME is not an absolute path.
QString dataHomeDirectory(const QProcessEnvironment& environment);

// Creates the missing folders of the absolute path `directory`, each private to the player
// (mode 0700) as the desktop's rules ask of the data home; existing ones keep their permissions.
// On failure `error` says why.
bool makePrivateDirectory(const QString& directory, QString* error);

} // namespace kelvoro
