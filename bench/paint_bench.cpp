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

// The game on its window at a device pixel ratio, in a directory of its own, its title screen
// painted once.
struct GameOnScreen {
    explicit GameOnScreen(qreal ratio) : session(game, window)
    {
        QDir::setCurrent(dir.path());
        window.rebuildPicture(ratio);
        session.start().setUp();
        session.paintScreen(dc);
    }

    QTemporaryDir dir;
    testing::FakePlatform fake;
    GameState game;
    GameWindow window{game};
    GameSession session;
    Canvas dc = window.surface();
};

void FullPaintDuringAGame(benchmark::State& state)
{
    GameOnScreen shown(qreal(state.range(0)));
    shown.game.play.over = false;
    shown.game.play.running = true;
    shown.game.play.timeGauge = 3;
    shown.game.play.score = 1234;
    shown.game.play.level = 7;
    shown.game.play.accuracy = 96;
    for (auto _ : state) {
        shown.session.paintScreen(shown.dc);
        benchmark::DoNotOptimize(shown.window.picture().constBits());
    }
}
BENCHMARK(FullPaintDuringAGame)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Level 1's keys in play, the other 41 keys veiled: every cap of the keyboard drawn anew.
void KeyGaugesBetweenGames(benchmark::State& state)
{
    GameOnScreen shown(qreal(state.range(0)));
    const LayoutInForce us = handWrittenLayout(LayoutId::UsQwerty);
    const ShowKeyGauges gauges = keyGauges(AdaptivePractice(us), us, 1000);
    for (auto _ : state) {
        shown.session.runner().perform(Outcome{{gauges}, {}});
        benchmark::DoNotOptimize(shown.window.picture().constBits());
    }
}
BENCHMARK(KeyGaugesBetweenGames)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// German on ISO: every key drawn with its legends and copied into the 8-bit background.
void GermanKeysDrawnAtRunTime(benchmark::State& state)
{
    GameOnScreen shown(qreal(state.range(0)));
    SystemLayouts system;
    const LayoutInForce german{system.layout(*XkbLayoutName::fromText("de")), KeyboardShape::Iso};
    if (!german.characters) {
        state.SkipWithError("no xkb-data");
        return;
    }
    for (auto _ : state) {
        shown.session.runner().perform(Outcome{{ShowLayout{german}}, {}});
        benchmark::DoNotOptimize(shown.window.art().background->constBits());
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
