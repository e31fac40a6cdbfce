// Reading and writing the record file, as start-up and every confirmed name do.
#include "screens/game_window.h"
#include "tests/support/fake_platform.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using kelvoro::GameWindow;

void ReadRecord(benchmark::State& state)
{
    kelvoro::GameState game;
    GameWindow window(game);
    window.WriteRecord();
    for (auto _ : state)
        window.ReadRecord();
}
BENCHMARK(ReadRecord);

// Each write is flushed to the disk before it replaces the file, so this measures the disk too.
void WriteRecord(benchmark::State& state)
{
    kelvoro::GameState game;
    GameWindow window(game);
    for (auto _ : state)
        window.WriteRecord();
}
BENCHMARK(WriteRecord);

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
