// The history with 10,000 games: opening the Statistics window, reading what it shows, reading the
// adaptive practice, writing one more game, and the counting a keystroke does during play.
#include "core/adaptive_practice.h"
#include "platform/history_queries.h"
#include "platform/history_schema.h"
#include "platform/sqlite_history.h"
#include "screens/statistics_window.h"

#include <QApplication>
#include <QPixmap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

using namespace kelvoro;

constexpr int recordedGames = 10'000;
QString historyPath;

// Games of 5 to 40 target characters each, written in one transaction to keep the set-up short.
void fillHistory(const QString& path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
    db.setDatabaseName(path);
    db.open();
    prepareSchema(db);
    QSqlQuery(db).exec(QStringLiteral("BEGIN"));
    std::mt19937 random(19);
    std::mt19937 timing(23); // apart, so that the games' keystrokes are the same as before targets were kept
    for (int i = 0; i < recordedGames; ++i) {
        FinishedGame game;
        game.endedAt = 1'700'000'000 + i * 600;
        game.layout = QStringLiteral("us-qwerty");
        game.speed = 1000;
        game.startLevel = 1;
        game.lastLevel = 1 + int(random() % 18);
        game.durationMs = 30'000 + random() % 600'000;
        const int characters = 5 + int(random() % 36);
        for (int c = 0; c < characters; ++c) {
            const int code = 32 + int(random() % 95);
            for (int k = int(random() % 20); k > 0; --k)
                game.countRight(code);
            for (int k = int(random() % 4); k > 0; --k)
                game.countWrong(code);
            CharacterTally& tally = game.perCharacter[code - historyFirstCode];
            tally.targets = tally.right + int(timing() % 3);
            tally.targetsFailed = std::min(tally.targets, tally.wrong);
            tally.timedHits = tally.right;
            tally.reactionMsTotal = uint64_t(tally.right) * (300 + timing() % 400);
        }
        game.score = int32_t(game.rightKeystrokes * 5) - int32_t(game.wrongKeystrokes * 5);
        insertGame(db, game);
    }
    QSqlQuery(db).exec(QStringLiteral("COMMIT"));
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

// What opening the Statistics window asks of the history: a store opened afresh, then its data.
void OpenStatistics(benchmark::State& state)
{
    for (auto _ : state) {
        SqliteHistory history(historyPath, {});
        const HistoryStatistics statistics = history.statistics();
        if (statistics.gamesRecorded != recordedGames || !statistics.problem.isEmpty())
            state.SkipWithError("the history was not read");
        benchmark::DoNotOptimize(statistics.recentGames.data());
    }
}
BENCHMARK(OpenStatistics)->Unit(benchmark::kMillisecond);

// What High Scores, Statistics does: the history opened afresh and read, the keyboard tinted, the
// chart library loaded, the window built and drawn once.
void OpenStatisticsWindow(benchmark::State& state)
{
    QImage background(screenSize, QImage::Format_RGB32);
    background.fill(Qt::gray);
    for (auto _ : state) {
        SqliteHistory history(historyPath, {});
        StatisticsView view = statisticsView(history.statistics(), background, handWrittenLayout(defaultLayout));
        view.chart = loadChartLibrary({QStringLiteral(KELVORO_CHART_LIBRARY_BUILD_DIR)});
        if (!view.chart.make || view.history.gamesRecorded != recordedGames)
            state.SkipWithError("the window would lack its chart or its games");
        StatisticsWindow window(view, [](const std::vector<int>&) {});
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(OpenStatisticsWindow)->Unit(benchmark::kMillisecond);

// Reading again on a store that is already open: the queries alone.
void ReadStatistics(benchmark::State& state)
{
    SqliteHistory history(historyPath, {});
    for (auto _ : state)
        benchmark::DoNotOptimize(history.statistics().recentErrors.data());
}
BENCHMARK(ReadStatistics)->Unit(benchmark::kMillisecond);

// What an adaptive game needs of the history once a run: every game of the layout, opened afresh
// and folded into the practice.
void ReadPractice(benchmark::State& state)
{
    for (auto _ : state) {
        SqliteHistory history(historyPath, {});
        const PracticeHistory practice = readPractice(history, handWrittenLayout(LayoutId::UsQwerty));
        if (!practice.problem.isEmpty() || !practice.practice.skill('a').isMeasured())
            state.SkipWithError("the history was not read");
        benchmark::DoNotOptimize(practice.practice.keysInPlay().data());
    }
}
BENCHMARK(ReadPractice)->Unit(benchmark::kMillisecond);

// One game written when it ends; each commit is flushed to the disk, so this measures the disk too.
void SaveGame(benchmark::State& state)
{
    bool failed = false;
    SqliteHistory history(historyPath, [&failed](const QString&) { failed = true; });
    FinishedGame game;
    game.layout = QStringLiteral("US QWERTY");
    for (int code : {'r', 'f', 'v', 'u', 'j', 'm', ' '}) {
        game.countRight(code);
        game.countWrong(code);
    }
    for (auto _ : state)
        history.save(game);
    if (failed)
        state.SkipWithError("the game was not written");
}
BENCHMARK(SaveGame)->Unit(benchmark::kMillisecond);

// What a keystroke adds during play.
void CountKeystroke(benchmark::State& state)
{
    FinishedGame game;
    int code = 32;
    for (auto _ : state) {
        game.countRight(code);
        game.countWrong(code);
        code = code == 126 ? 32 : code + 1;
        benchmark::DoNotOptimize(game.perCharacter.data());
    }
}
BENCHMARK(CountKeystroke);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    historyPath = dir.path() + QStringLiteral("/history.sqlite");
    fillHistory(historyPath);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
