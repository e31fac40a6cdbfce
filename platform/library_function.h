// A function of one of the game's own libraries, loaded only when it is first needed.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvoro {

struct LibraryFunction {
    void* function = nullptr;
    QString problem; // why the library would not load or lacks the function; empty when not found
};

// Loads `library` from the first of `dirs` that holds it and looks up `symbol` in it. Once loaded
// it stays loaded.
LibraryFunction loadLibraryFunction(const QString& library, const char* symbol, const QStringList& dirs);

} // namespace kelvoro
