// The game's hot paths on the platform doubles, without sound: judging a keystroke right and
// wrong, and the target tick, at device pixel ratios 1 and 2.
#include "core/game_state.h"
#include "core/game_timers.h"
#include "core/key_map.h"
#include "screens/game_session.h"
#include "screens/game_window.h"
#include "tests/support/fake_platform.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace kelvoro;

// A window set up as start-up does at a device pixel ratio, with a game running at level 1 and
// its first target drawn.
struct RunningGame {
    explicit RunningGame(qreal ratio)
    {
        QDir::setCurrent(workDir.path()); // the record file goes to a scratch directory
        window = std::make_unique<GameWindow>(game);
        session = std::make_unique<GameSession>(game, *window);
        window->rebuildPicture(ratio);
        session->start().setUp();
        Canvas dc = window->surface();
        session->paintScreen(dc);
        game.settings.soundOn = false;
        session->click(QPoint(30, 313));
        session->tick(targetTimer);
    }

    QTemporaryDir workDir;
    testing::FakePlatform fake;
    GameState game;
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<GameSession> session;
};

void RightKeystroke(benchmark::State& state)
{
    RunningGame game(qreal(state.range(0)));
    for (auto _ : state) {
        // The same target again, and the level never ends.
        game.game.play.targetOpen = true;
        game.game.play.rightCount = 0;
        game.game.play.timeGauge = 5;
        game.session->typeKey(game.game.play.target);
    }
}
BENCHMARK(RightKeystroke)->ArgName("ratio")->Arg(1)->Arg(2);

void WrongKeystroke(benchmark::State& state)
{
    RunningGame game(qreal(state.range(0)));
    for (auto _ : state) {
        game.game.play.wrongCount = 0;
        game.session->typeKey('~');
    }
}
BENCHMARK(WrongKeystroke)->ArgName("ratio")->Arg(1)->Arg(2);

void TargetTick(benchmark::State& state)
{
    RunningGame game(qreal(state.range(0)));
    for (auto _ : state) {
        game.game.play.timeGauge = 6; // the game never ends
        game.session->tick(targetTimer);
    }
}
BENCHMARK(TargetTick)->ArgName("ratio")->Arg(1)->Arg(2);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
