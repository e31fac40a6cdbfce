// A full repaint of the game screen during a game: background, bar, buttons and the three figures,
// at device pixel ratios 1 and 2; the keys' gauges of adaptive practice drawn between games; and a
// layout without a stored picture put on the keys, which draws them at run time.
#include "core/game_state.h"
#include "core/key_gauges.h"
#include "platform/system_layouts.h"
#include "screens/game_session.h"
#include "screens/game_window.h"
#include "tests/support/fake_platform.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace kelvoro;

void FullPaintDuringAGame(benchmark::State& state)
{
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    testing::FakePlatform fake;
    GameState game;
    GameWindow window(game);
    GameSession session(game, window);
    window.rebuildPicture(qreal(state.range(0)));
    session.start().setUp();
    Canvas dc = window.surface();
    session.paintScreen(dc); // the title screen, once
    game.play.over = false;
    game.play.running = true;
    game.play.timeGauge = 3;
    game.play.score = 1234;
    game.play.level = 7;
    game.play.accuracy = 96;
    for (auto _ : state) {
        session.paintScreen(dc);
        benchmark::DoNotOptimize(window.picture().constBits());
    }
}
BENCHMARK(FullPaintDuringAGame)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Level 1's keys in play, the other 41 keys veiled: every cap of the keyboard drawn anew.
void KeyGaugesBetweenGames(benchmark::State& state)
{
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    testing::FakePlatform fake;
    GameState game;
    GameWindow window(game);
    GameSession session(game, window);
    window.rebuildPicture(qreal(state.range(0)));
    session.start().setUp();
    Canvas dc = window.surface();
    session.paintScreen(dc); // the title screen, once
    const LayoutInForce us = handWrittenLayout(LayoutId::UsQwerty);
    const ShowKeyGauges gauges = keyGauges(AdaptivePractice(us), us, 1000);
    for (auto _ : state) {
        session.runner().perform(Outcome{{gauges}, {}});
        benchmark::DoNotOptimize(window.picture().constBits());
    }
}
BENCHMARK(KeyGaugesBetweenGames)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// German on ISO: every key drawn with its legends and copied into the 8-bit background.
void GermanKeysDrawnAtRunTime(benchmark::State& state)
{
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    testing::FakePlatform fake;
    GameState game;
    GameWindow window(game);
    GameSession session(game, window);
    window.rebuildPicture(qreal(state.range(0)));
    session.start().setUp();
    Canvas dc = window.surface();
    session.paintScreen(dc); // the title screen, once
    SystemLayouts system;
    const LayoutInForce german{system.layout(*XkbLayoutName::fromText("de")), KeyboardShape::Iso};
    if (!german.characters) {
        state.SkipWithError("no xkb-data");
        return;
    }
    for (auto _ : state) {
        session.runner().perform(Outcome{{ShowLayout{german}}, {}});
        benchmark::DoNotOptimize(window.art().background->constBits());
    }
}
BENCHMARK(GermanKeysDrawnAtRunTime)->ArgName("ratio")->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
