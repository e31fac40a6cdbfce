// Reading and writing the record file, as start-up and every confirmed name do.
#include "screens/game_window.h"
#include "screens/record_file.h"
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
    window.writeRecord();
    for (auto _ : state)
        window.readRecord();
}
BENCHMARK(readRecord);

// Each write reads the file under the lock, and is flushed to the disk before it replaces the
// file, so this measures the disk too. The table changes every time: a file that holds the table
// already is left as it is.
void writeRecord(benchmark::State& state)
{
    kelvoro::GameState game;
    GameWindow window(game);
    for (auto _ : state) {
        ++game.table.scores[1];
        window.writeRecord();
    }
}
BENCHMARK(writeRecord);

// A confirmed name: the file's table is read, the own entry renamed in it, and the table written.
void ConfirmName(benchmark::State& state)
{
    kelvoro::GameState game;
    GameWindow window(game);
    window.writeRecord();
    game.play.score = 500;
    keepNewScore(game);
    game.nameEntry.place = static_cast<int16_t>(enterNewScore(game));
    char name[] = "A";
    for (auto _ : state) {
        name[0] = static_cast<char>('A' + (name[0] - 'A' + 1) % 26);
        keepConfirmedName(game, name);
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
