/*
 * Stands in front of the real history store and forwards calls to it, loading the library behind
 * it on first need. save(), statistics() and readPracticeGames() all go through store(), which
 * keeps the outcome in `loaded` or `problem`. Without a store, each passes `problem` on in its own
 * way: as a message, as a field of the result or as the return value.
 */
#include "platform/history_store.h"

#include "platform/chart_library.h"
#include "platform/data_home.h"
#include "platform/library_function.h"

#include <QProcessEnvironment>
#include <dlfcn.h>

namespace kelvoro {

namespace {
// The library's function: already in the process when the program links the library (the
// tests do), else from the library beside the chart's.
std::pair<HistoryStoreFunction, QString> findStoreFunction()
{
    if (void* linked = ::dlsym(RTLD_DEFAULT, historyStoreSymbol))
        return {reinterpret_cast<HistoryStoreFunction>(linked), {}};
    const LibraryFunction found =
        loadLibraryFunction(QStringLiteral("kelvoro_history_store"), historyStoreSymbol, chartLibraryDirs());
    if (found.function)
        return {reinterpret_cast<HistoryStoreFunction>(found.function), {}};
    // This text must not be empty, because store() takes an empty problem to mean that no search
    // has failed yet.
    const QString problem =
        found.problem.isEmpty() ? QStringLiteral("the library kelvoro_history_store was not found") : found.problem;
    return {nullptr, QStringLiteral("The history of your games cannot be kept: %1.").arg(problem)};
}
} // namespace

HistoryStore::HistoryStore(QString path, Tell tell) : path(std::move(path)), tell(std::move(tell)) {}

HistoryStore::~HistoryStore() = default;

QString HistoryStore::defaultPath()
{
    const QString folder = dataHomeDirectory(QProcessEnvironment::systemEnvironment());
    // Appending to an empty folder would give /history.sqlite, a file in the root directory.
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/history.sqlite");
}

GameHistory* HistoryStore::store()
{
    // A failed search leaves its reason in `problem`, so later calls do not search again.
    if (!loaded && problem.isEmpty()) {
        const auto [make, why] = findStoreFunction();
        if (make)
            loaded.reset(make(path, tell));
        else
            problem = why;
    }
    return loaded.get();
}

void HistoryStore::save(const FinishedGame& game)
{
    if (GameHistory* history = store())
        history->save(game);
    else if (tell)
        tell(problem);
}

HistoryStatistics HistoryStore::statistics()
{
    if (GameHistory* history = store())
        return history->statistics();
    HistoryStatistics empty;
    empty.problem = problem;
    return empty;
}

QString HistoryStore::readPracticeGames(const std::array<QString, 2>& layoutNames,
                                        const std::function<void(const FinishedGame&)>& eachGame)
{
    if (GameHistory* history = store())
        return history->readPracticeGames(layoutNames, eachGame);
    return problem;
}

} // namespace kelvoro
