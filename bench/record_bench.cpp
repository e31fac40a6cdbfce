// Reading and writing the record file, as start-up and every confirmed name do.
#include "core/game_state.h"
#include "core/record_keeping.h"
#include "screens/effect_runner.h"
#include "screens/game_window.h"
#include "tests/support/fake_platform.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using kelvoro::GameWindow;

void readRecord(benchmark::State& state)
{
    kelvoro::GameState game;
    GameWindow window(game);
    kelvoro::EffectRunner runner(game, window);
    runner.perform(writeTable(game));
    for (auto _ : state)
        runner.perform(readRecord(game));
}
BENCHMARK(readRecord);

// Each write reads the file under the lock, and is flushed to the disk before it replaces the
// file, so this measures the disk too. The table changes every time: a file that holds the table
// already is left as it is.
void writeRecord(benchmark::State& state)
{
    kelvoro::GameState game;
    GameWindow window(game);
    kelvoro::EffectRunner runner(game, window);
    for (auto _ : state) {
        ++game.table.scores[1];
        runner.perform(writeTable(game));
    }
}
BENCHMARK(writeRecord);

// A confirmed name: the file's table is read, the own entry renamed in it, and the table written.
void ConfirmName(benchmark::State& state)
{
    kelvoro::GameState game;
    GameWindow window(game);
    kelvoro::EffectRunner runner(game, window);
    runner.perform(writeTable(game));
    game.play.score = 500;
    runner.perform(keepNewScore(game));
    runner.perform(enterNewScore(game, [](kelvoro::GameState& entered, int16_t place) {
                entered.nameEntry.place = place;
                return kelvoro::Outcome{};
            }));
    char* name = game.table.typedNames[game.nameEntry.place];
    name[0] = 'A';
    const auto kept = [](kelvoro::GameState&, bool) { return kelvoro::Outcome{}; };
    for (auto _ : state) {
        name[0] = static_cast<char>('A' + (name[0] - 'A' + 1) % 26);
        runner.perform(keepConfirmedName(game, kept));
    }
}
BENCHMARK(ConfirmName);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    kelvoro::testing::FakePlatform fake;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    QDir::setCurrent(QDir::tempPath());
    return fake.dialogs.boxes.empty() ? 0 : 1;
}
